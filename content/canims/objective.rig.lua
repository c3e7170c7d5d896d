local prop = dofile("lib/prop_types.lua")

prop.halo("halo", 60, "#ffd25e")
sprite{
    name = "gem", box = { -18, -20, 18, 15 },
    svg = prop.shape("M-16 4 L-9 13 H9 L16 4 L0 -18 Z", "#f5b53c", "#fff3cf")
        .. prop.fill("M-6 4 L0 13 L6 4 L0 -18 Z", "#ffe9a0"),
}

rig{
    joints = { { name = "halo", parent = "gem" }, { name = "gem", at = { 0, 84 } } },
    labels = { { name = "idle", frames = 60, loop = true,
                 keys = { {}, { gem = { move = { 0, 6 } }, halo = { alpha = 0.6 } } } } },
}
