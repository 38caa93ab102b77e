# A button: a small, round tap.
tone 0 -2 760/480 0.08
tone 0 -15 1700 0.03 0.001
finish -14
