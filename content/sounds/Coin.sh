# Two bright notes, a fourth apart.
bell 0 -6 B5 0.3
bell 0.075 -3 E6 0.9
finish -13 $(room 25 0.1)
