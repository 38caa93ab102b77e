# A quick run upwards over a rising glide.
tone 0 -12 260/1600 0.7 0.08
start=0
for note in C5 E5 G5 C6 E6; do
  bell "$start" -6 $note 0.6
  start=$(calc "$start + 0.06")
done
finish -11 $(room 35 0.2)
