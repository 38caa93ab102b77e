# A marble on stone: a smooth rumble with a thin, hard ring.
length=3
noise_bed -3 bandpass 150 1.5q lowpass 500
noise_bed -9 bandpass 640 4q lowpass 1800 tremolo 11 25
grain_bed -14 200 bandpass 1900 5q lowpass 3500
finish_loop -14
