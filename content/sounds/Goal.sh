# A ball is home: a soft plop and a rising chord.
tone 0 -6 260/700 0.14 0.004
bell 0.03 -6 C5 0.9
bell 0.11 -5 G5 0.9
bell 0.19 -4 C6 1.3
finish -10 $(room 35 0.2)
