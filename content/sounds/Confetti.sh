# A party popper, and paper fluttering down.
tone 0 -3 480/120 0.13
puff 0 -5 0.1 0.002 bandpass 1200 0.8q lowpass 4500
puff 0.02 -17 0.6 0.04 bandpass 2600 0.8q lowpass 5000
crumble 0.08 -10 1.6 90 bandpass 3000 1q lowpass 6000
finish -10
