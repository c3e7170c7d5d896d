local prop = dofile("lib/prop_types.lua")

prop.halo("halo", 50, "#9fd0ff")
sprite{
    name = "bubble", box = { -22, -20, 22, 18 },
    svg = prop.shape("M-20 -8 V16 H20 V-8 H-4 L-12 -18 L-10 -8 Z", "#2a3f5e", "#9fd0ff")
        .. prop.fill("M-12 2 H12 V6 H-12 Z M-12 9 H6 V13 H-12 Z", "#cfe6ff"),
}

rig{
    joints = { { name = "halo", parent = "bubble" }, { name = "bubble", at = { 0, 70 } } },
    labels = { { name = "idle", frames = 120, loop = true,
                 keys = { {}, { bubble = { move = { 0, 4 } }, halo = { alpha = 0.6 } } } },
               { name = "hidden", keys = { { bubble = { alpha = 0 }, halo = { alpha = 0 } } } } },
}
