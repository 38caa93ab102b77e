# Sixteen easy bars in C at 96 beats a minute: a marimba over a plucked chord, a bass and a shaker.
length=40
bar_length=2.5
# When each quaver of a bar falls; the off-beats come a little late, for a lilt.
quavers=(0 0.35 0.625 0.975 1.25 1.6 1.875 2.225)

lead() { marimba 0 0 "$1" 1.5; }
harp() { struck 0 0 "$(hz "$1")" 1.7 2:-7 3:-15 4:-24; }
bass() {
  tone 0 0 "$(hz "$1")" 2.2 0.012
  tone 0 -9 "$(calc "2 * $(hz "$1")")" 1.4 0.01
}
shaker() { puff 0 0 0.14 0.02 bandpass 5000 1q lowpass 7000; }

# line INSTRUMENT LEVEL NOTE...: a note or a dot for each quaver. Off-beats are played softer.
line() {
  local quaver=0 note
  for note in "${@:3}"; do
    if [[ $note != . ]]; then
      sample "$1$note" "$1" "$note"
      play "${quavers[quaver]}" $(($2 - quaver % 2 * 3)) "$1$note"
    fi
    ((++quaver))
  done
}

# backing ROOT FIFTH LOW MIDDLE HIGH
backing() {
  line bass -4 "$1" . . . . . . .
  line bass -8 . . . . "$2" . . .
  line harp -11 . "$3" "$4" "$5" . "$4" "$5" .
  line shaker -29 . . x x . . x .
}
sample C backing C3 G2 G3 C4 E4
sample Dm backing D3 A2 A3 D4 F4
sample Em backing E3 B2 G3 B3 E4
sample F backing F2 C3 A3 C4 F4
sample G backing G2 D3 G3 B3 D4
sample Am backing A2 E3 A3 C4 E4

# bar CHORD NOTE...
bars=0
bar() {
  local start
  start=$(calc "$bars * $bar_length")
  ((++bars))
  sample "tune$bars" line lead 0 "${@:2}"
  play "$start" -3 "tune$bars"
  play "$start" -7 "$1"
}

bar C  E5 .  G5 E5 .  C5 D5 .
bar Em E5 .  .  B4 .  .  G4 .
bar F  A4 .  C5 A4 .  F5 E5 .
bar G  D5 .  .  .  .  .  G4 .

bar C  E5 .  G5 E5 .  C5 D5 .
bar Am E5 .  .  A5 .  .  E5 .
bar Dm F5 .  E5 D5 .  A4 C5 .
bar G  D5 .  .  B4 .  .  .  .

bar F  A5 .  .  G5 F5 .  C5 .
bar G  G5 .  .  E5 D5 .  B4 .
bar Em E5 .  G5 .  B4 .  D5 .
bar Am C5 .  .  A4 .  .  C5 E5

bar F  F5 .  E5 C5 .  A4 C5 .
bar G  D5 .  E5 D5 .  B4 G4 .
bar C  C5 .  .  .  .  .  .  .
bar G  .  .  .  .  G4 .  B4 D5

finish_loop -17 $(room 50 1.5)
