# A dull thud and a spray of grains. Impacts are loud because the game plays them far turned down.
tone 0 -2 "$(by_take 190/70 215/80 170/65)" 0.24 0.003
puff 0 -3 0.2 0.003 bandpass "$(by_take 420 500 370)" 0.8q lowpass 1400
crumble 0.004 -9 0.32 700 bandpass 1700 0.8q lowpass 4000
finish -1
