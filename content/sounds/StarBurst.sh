# A handful of sparkles, thinning out.
tone 0 -9 400/1100 0.12 0.004
bell 0.02 -5 G5 0.5
bell 0.07 -6 E6 0.5
bell 0.11 -7 C6 0.6
bell 0.17 -10 G6 0.6
bell 0.25 -13 D6 0.6
bell 0.34 -17 A6 0.7
finish -14 lowpass 7000 $(room 45 0.25)
