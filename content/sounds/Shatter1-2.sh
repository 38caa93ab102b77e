# A ball breaking on spikes: a crack, then shards that tinkle down.
pitch=$(by_take 1 1.12)
tone 0 -5 320/120 0.14
puff 0 -3 0.13 0.001 bandpass 1800 0.7q lowpass 6000
crumble 0.01 -9 0.6 150 bandpass 3200 2q lowpass 6500
for shard in "0.01 -9 1480" "0.06 -11 2210" "0.13 -13 1830" "0.19 -16 2640" "0.29 -20 2050"; do
  set -- $shard
  struck "$(calc "$1 * $pitch")" "$2" "$(calc "$3 * $pitch")" 0.25 1.63:-7
done
finish -3
