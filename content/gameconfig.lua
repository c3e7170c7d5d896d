-- The most simulation ticks that one frame runs; a slower frame loses the rest of its time.
maxticksperframe = 2
