# The roulette's steps: wood blocks, each take at a pitch of its own.
struck 0 -2 "$(hz "$(by_take G5 A5 C6)")" 0.13 1.6:-11 2.7:-14
puff 0 -17 0.012 0.001 bandpass 2500 1q lowpass 5000
finish -13
