local prop = dofile("lib/prop_types.lua")

prop.picture({ -26, -1, 26, 58 }, prop.shape("M-24 0 V7 L-13 13 V44 L-22 50 V56 H22 V50 L13 44 V13 L24 7 V0 Z"))
