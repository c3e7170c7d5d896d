local prop = dofile("lib/prop_types.lua")

sprite{
    name = "alcove", box = { -52, -1, 52, 150 },
    svg = prop.shape("M-50 0 V112 Q-48 146 0 148 Q48 146 50 112 V0 Z", prop.wood)
        .. prop.fill("M-42 0 V110 Q-40 138 0 140 Q40 138 42 110 V0 Z", "#030208")
        .. prop.fill("M-44 116 H44 V119 H-44 Z", prop.brass),
}
sprite{
    name = "curtain", box = { -1, -118, 44, 1 },
    svg = prop.shape("M0 0 H42 Q38 -60 42 -116 H0 Z", "#3b1730", "#7a3a58")
        .. prop.fill("M10 0 H14 L12 -116 H9 Z M26 0 H29 L30 -116 H26 Z", "#220d20"),
}

local function drawn(width) return { left = { scale = { width, 1 } }, right = { scale = { -width, 1 } } } end

rig{
    joints = {
        { name = "alcove" },
        { name = "left", sprite = "curtain", at = { -42, 117 } },
        { name = "right", sprite = "curtain", at = { 42, 117 } },
    },
    labels = {
        { name = "open", frames = 7, keys = { drawn(1), drawn(0.4) } },
        { name = "drawn", frames = 7, keys = { drawn(0.4), drawn(1) } },
    },
}
