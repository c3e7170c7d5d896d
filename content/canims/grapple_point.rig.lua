local prop = dofile("lib/prop_types.lua")

prop.picture({ -24, -40, 24, 3 },
    prop.shape("M-21 0 H21 L17 -6 H5 L3 -14 H-3 L-5 -6 H-17 Z", prop.ink, prop.brass),
    ('<circle cy="-24" r="9" fill="none" stroke="%s" stroke-width="3"/>'):format(prop.brass))
