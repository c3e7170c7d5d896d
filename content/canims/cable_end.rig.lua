local prop = dofile("lib/prop_types.lua")

prop.picture({ -10, -10, 10, 10 }, prop.shape("M-7 0 A7 7 0 0 0 7 0 A7 7 0 0 0 -7 0 Z", prop.ink, prop.brass))
