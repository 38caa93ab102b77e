# Two marbles meeting.
struck 0 -2 "$(by_take 1250 1400 1120)" 0.12 0.46:-7 1.52:-6 2.2:-13
puff 0 -13 0.015 0.001 bandpass 3000 1q lowpass 6000
finish -2
