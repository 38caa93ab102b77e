# A ball leaving a tube: a hollow thump and the air behind it.
tone 0 -2 "$(by_take 170/620 190/700 155/560)" 0.24 0.004
puff 0 -8 0.2 0.003 bandpass "$(by_take 380 420 350)" 5q
puff 0.01 -11 0.45 0.04 bandpass 1400 0.9q lowpass 3500
finish -9
