-- One section of a ladder, 64 high, about its centre. The player looks for these to know that he may climb.
dofile("lib/prop_types.lua").fixture("ladder", "still")
tags = "ladder"
