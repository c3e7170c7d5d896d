local prop = dofile("lib/prop_types.lua")

prop.halo("halo", 46, "#f3e2b0")
sprite{
    name = "paper", box = { -20, -9, 20, 9 },
    svg = prop.shape("M-14 -6 H14 V6 H-14 Z", "#e8d6a8", "#fff6dc")
        .. prop.shape("M-19 -8 H-13 V8 H-19 Z", "#b08a52", "#f3e2b0")
        .. prop.shape("M13 -8 H19 V8 H13 Z", "#b08a52", "#f3e2b0"),
}

rig{
    joints = { { name = "halo", parent = "paper" }, { name = "paper", at = { 0, 40 } } },
    labels = { { name = "idle", frames = 90, loop = true,
                 keys = { {}, { paper = { move = { 0, 5 } }, halo = { alpha = 0.5 } } } } },
}
