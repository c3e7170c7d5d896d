local prop = dofile("lib/prop_types.lua")

prop.halo("halo", 48, "#7fe8ff")
sprite{ name = "flame", box = { -7, -1, 7, 21 }, svg = prop.fill("M0 0 Q-10 6 0 20 Q10 6 0 0 Z", "#d8f8ff") }
sprite{
    name = "stone", box = { -20, -1, 20, 64 },
    svg = prop.shape("M-18 0 L-10 8 L-8 38 L-15 46 H15 L8 38 L10 8 L18 0 Z")
        .. prop.fill("M-3 46 H3 V61 H-3 Z", "#8f9bc0"),
}

rig{
    joints = { { name = "halo", parent = "flame", at = { 0, 8 } }, { name = "stone" },
               { name = "flame", at = { 0, 62 } } },
    labels = {
        { name = "idle", keys = { { flame = { alpha = 0 } } } },
        { name = "lit", frames = 24, loop = true,
          keys = { { flame = -6 }, { flame = { angle = 6, scale = { 0.9, 1.15 } } } } },
    },
}
