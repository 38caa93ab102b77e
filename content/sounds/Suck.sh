# Air drawn down a pipe: wind, with the pipe's first resonances.
length=3
noise_bed -6 bandpass 700 0.7q lowpass 2200
noise_bed -5 bandpass 330 14q lowpass 1000 tremolo 6 25
noise_bed -11 bandpass 990 18q lowpass 2000
finish_loop -15
