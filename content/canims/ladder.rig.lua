local prop = dofile("lib/prop_types.lua")

prop.picture({ -22, -32, 22, 32 },
    prop.shape("M-17 -18 H17 V-14 H-17 Z M-17 14 H17 V18 H-17 Z", prop.wood),
    prop.shape("M-20 -34 H-15 V34 H-20 Z M15 -34 H20 V34 H15 Z", prop.wood))
