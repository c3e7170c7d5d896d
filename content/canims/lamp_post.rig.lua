local prop = dofile("lib/prop_types.lua")

prop.picture({ -16, -1, 72, 346 },
    prop.shape("M-13 0 L-6 22 L-4 70 L-3 312 Q0 343 34 343 Q64 343 67 322 "
        .. "H62 Q58 338 34 338 Q5 338 3 312 L4 70 L6 22 L13 0 Z"))
