# A ball on a plank: the plank's hollow resonances, and the bumps of its grain.
length=3
noise_bed -3 bandpass 190 5q lowpass 700 tremolo 9 30
noise_bed -7 bandpass 430 7q lowpass 1200 tremolo 6 30
grain_bed -11 60 bandpass 820 4q lowpass 2000
finish_loop -14
