# A knock on a plank.
struck 0 -2 "$(by_take 330 370 294)" 0.26 0.52:-9 1.58:-5 2.76:-7 5.4:-16
puff 0 -10 0.03 0.001 bandpass 1500 1q lowpass 4000
finish -1
