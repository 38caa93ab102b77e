# A punch, and the spring wobbling after it.
tone 0 -3 200/80 0.16
puff 0 -11 0.04 0.001 bandpass 1200 1q lowpass 3500
layer 0.01 -4 synth 0.7 triangle 200/480 lowpass 1800 tremolo 19 75 $(envelope 0.7 0.008)
finish -9
