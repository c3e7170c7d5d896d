local prop = dofile("lib/prop_types.lua")

prop.picture({ -98, -36, 98, 2 },
    prop.shape("M-80 -10 L-50 -33 H50 L80 -10 H70 L48 -28 H4 L24 -10 H16 L0 -25 L-16 -10 H-24 L-4 -28 H-48 L-70 -10 Z"),
    prop.shape("M-96 0 H96 V-12 H-96 Z", prop.wood),
    prop.fill("M-96 0 H96 V-3 H-96 Z", prop.brass))
