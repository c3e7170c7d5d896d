local prop = dofile("lib/prop_types.lua")

prop.picture({ -35, -34, 35, 2 },
    prop.shape("M-32 0 H32 V-10 H-32 Z", prop.wood, prop.brass),
    prop.shape("M-11 -19 A11 11 0 0 0 11 -19 A11 11 0 0 0 -11 -19 Z", prop.ink, prop.brass),
    prop.fill("M-2 -8 H2 V-21 H-2 Z", prop.brass))
