# A hard, short clack on something too heavy to ring.
tone 0 -4 "$(by_take 210/130 230/140 190/120)" 0.18
struck 0 -3 "$(by_take 720 810 650)" 0.11 1.47:-3 2.31:-6 3.6:-12
puff 0 -8 0.04 0.001 bandpass 2200 0.9q lowpass 5000
finish -1
