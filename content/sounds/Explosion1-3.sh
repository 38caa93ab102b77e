# A round cartoon boom, with enough in the middle for small speakers, and sand raining after it.
tone 0 -3 "$(by_take 125/30 140/34 110/28)" 1 0.006
puff 0 -2 1.5 0.008 lowpass 220 lowpass 400
puff 0 -4 0.7 0.005 bandpass "$(by_take 480 560 420)" 0.7q lowpass 1500
puff 0 -13 0.2 0.004 bandpass 1600 0.7q lowpass 3500
crumble 0.15 -21 1.4 120 bandpass 1400 0.8q lowpass 3500
finish -4
