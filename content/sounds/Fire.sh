# A small fire: a fluttering roar, a faint hiss and sparse crackles.
length=4
noise_bed -6 lowpass 320 lowpass 500 highpass 70 tremolo 3.25 35 tremolo 7.5 25
noise_bed -27 bandpass 2400 0.6q lowpass 5000
grain_bed -4 250 norm -1 compand 0,0 -14,-60,0,0 bandpass 2000 0.9q lowpass 5000
finish_loop -13
