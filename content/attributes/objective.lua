-- What the player has come to steal. The exit stays shut while one is left.
dofile("lib/prop_types.lua").fixture("objective")
tags = "objective"

usable = { canbeused = true, usableeffectoffset = { 0, 130 } }
