local prop = dofile("lib/prop_types.lua")

prop.picture({ -7, -1, 7, 66 },
    prop.shape("M-5 0 H5 V64 H-5 Z"),
    prop.fill("M-4 8 L4 13 V16 L-4 11 Z M-4 21 L4 26 V29 L-4 24 Z M-4 34 L4 39 V42 L-4 37 Z M-4 47 L4 52 V55 L-4 50 Z",
              "#8f86ad"))
