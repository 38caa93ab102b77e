# A hollow, rubbery bounce.
tone 0 -2 190/260 0.3 0.005
tone 0 -9 400/540 0.2 0.004
tone 0 -17 690/900 0.12 0.004
puff 0 -20 0.04 0.002 bandpass 900 1q lowpass 2500
finish -7
