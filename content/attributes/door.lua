-- A door for an opening 160 high. Shut, it stops bodies, sight and light.
dofile("lib/prop_types.lua").fixture("door")
tags = "door"

usable = { canbeused = true, usableeffectoffset = { 0, 90 } }
