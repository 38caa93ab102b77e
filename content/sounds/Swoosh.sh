# A panel sliding by: air that brightens as it passes.
swell 0 -5 0.1 0.16 bandpass 450 1.4q lowpass 1500
swell 0.05 -4 0.1 0.18 bandpass 950 1.4q lowpass 2600
swell 0.1 -10 0.08 0.18 bandpass 1900 1.4q lowpass 4000
finish -18
