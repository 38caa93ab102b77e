# The bomb's lamp. Over within 0.1 s, the fastest that it blinks.
layer 0 -3 synth 0.075 sine "$(hz C6)" fade h 0.006 0.075 0.04
layer 0 -24 synth 0.075 sine "$(hz C7)" fade h 0.006 0.075 0.05
finish -19
