# Ice giving way: a creak-like ping, a crack and a slither of splinters.
tone 0 -11 "$(by_take 2300/600 2700/750)" 0.16
tone 0 -6 210/90 0.2
puff 0 -3 0.07 0.001 bandpass 2400 0.8q lowpass 6000
puff "$(by_take 0.045 0.06)" -6 0.1 0.001 bandpass 1300 1q lowpass 5000
crumble 0.02 -5 0.8 220 bandpass 2800 1.2q lowpass 6000
struck 0.1 -18 "$(by_take 2500 2900)" 0.3 1.41:-4
finish -7
