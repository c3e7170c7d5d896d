-- Where the developers stop to talk about the level: used, it shows their commentary.
dofile("lib/prop_types.lua").fixture("commentary_point")

usable = { canbeused = true, usableeffectoffset = { 0, 100 } }
