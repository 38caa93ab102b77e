# A ball pressing a track into sand: a hush with a little grit.
length=3
noise_bed -3 bandpass 260 0.8q lowpass 900 tremolo 5 20
grain_bed -8 500 bandpass 1400 0.8q lowpass 3200
finish_loop -15
