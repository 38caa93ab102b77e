# A short fanfare in the music's key: up the chord, a step back, and home.
marimba 0 -5 G4 0.6
marimba 0.12 -5 C5 0.6
marimba 0.24 -4 E5 0.6
marimba 0.36 -3 G5 0.8
marimba 0.36 -8 G3 0.9
marimba 0.6 -5 E5 0.5
marimba 0.72 -4 G5 0.5
marimba 0.84 -7 C3 1.8
for note in G4 C5 E5; do marimba 0.85 -10 $note 1.8; done
bell 0.84 -5 C6 2
finish -8 $(room 40 0.3)
