# A plump pop rather than a bang, and the flap of the rubber.
tone 0 -2 "$(by_take 620/110 720/130)" 0.12 0.001
puff 0 -3 0.07 0.001 bandpass "$(by_take 1300 1600)" 0.7q lowpass 5000
puff 0.02 -17 0.25 0.01 bandpass 700 1.5q tremolo 45 80
finish -7
