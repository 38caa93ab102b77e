# A suction cup taking hold: a squelch that closes with a blip.
crumble 0 -11 0.12 400 bandpass 1200 2q lowpass 3000
tone 0 -6 "$(by_take 420/160 480/180)" 0.1 0.004
tone 0.05 -3 "$(by_take 300/1500 350/1750)" 0.15 0.005
finish -12
