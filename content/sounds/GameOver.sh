# A gentle shrug: steps down, onto a minor chord.
marimba 0 -4 E5 0.7
marimba 0.19 -5 C5 0.7
marimba 0.38 -5 B4 0.7
marimba 0.64 -5 A4 1.6
marimba 0.65 -12 C4 1.6
marimba 0.64 -10 A3 1.8
finish -12 lowpass 3000 $(room 40 0.2)
