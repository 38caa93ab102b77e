# A ball touching the rim of a glazed bowl.
bell 0 -3 G5 1.1
puff 0 -24 0.015 0.001 bandpass 2800 2q
finish -13 $(room 25 0.1)
