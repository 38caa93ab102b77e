# A lone tick, drier than the roulette's wood blocks.
struck 0 -2 1050 0.07 1.9:-12
finish -14
