# A finger through dry sand: coarse and fine grains over a soft scrape.
length=3
grain_bed -3 90 bandpass 750 0.9q lowpass 2500
grain_bed -6 320 bandpass 1900 0.8q lowpass 4200
noise_bed -12 bandpass 420 0.7q lowpass 1600 tremolo 7 35
finish_loop -9 lowpass 6000
