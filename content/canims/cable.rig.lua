local prop = dofile("lib/prop_types.lua")

prop.picture({ -64, -4, 64, 4 }, prop.shape("M-66 -1.8 H66 V1.8 H-66 Z", prop.ink, "#8f86ad"))
