# An iron head landing: weight first, then a short clang.
tone 0 -1 "$(by_take 150/55 165/60 135/50)" 0.35
struck 0 -7 "$(by_take 520 570 470)" 0.6 1.51:-3 2.32:-4 3.17:-8 4.63:-14
puff 0 -7 0.08 0.001 bandpass 1300 0.7q lowpass 4000
finish -2
