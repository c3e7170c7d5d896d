-- What the player throws. Each points along +x.
local prop = dofile("lib/prop_types.lua")

local STEEL = "#dfe8ff"

sprite{ name = "dart", box = { -22, -5, 12, 5 },
        svg = prop.fill("M11 0 L2 2 H-12 L-20 4 L-17 0 L-20 -4 L-12 -2 H2 Z", STEEL) }
sprite{ name = "hook", box = { -14, -12, 10, 12 },
        svg = prop.fill("M8 0 Q6 9 -5 11 Q1 6 1 1.5 H-13 V-1.5 H1 Q1 -6 -5 -11 Q6 -9 8 0 Z", STEEL) }
sprite{ name = "rattle", box = { -9, -9, 9, 15 },
        svg = prop.shape("M-7 0 A7 7 0 0 0 7 0 A7 7 0 0 0 -7 0 Z M-1 7 V10 H-5 V13 H5 V10 H1 V7 Z", prop.brass,
                         prop.glow) }

rig{
    name = "dart_rig", joints = { { name = "dart" } },
    labels = { { name = "idle" }, { name = "spent", keys = { { dart = { alpha = 0 } } } } },
}
rig{ name = "hook_rig", joints = { { name = "hook" } }, labels = { { name = "idle" } } }
rig{
    name = "noisemaker_rig", joints = { { name = "rattle" } },
    labels = {
        { name = "spin", frames = 12, keys = { { rattle = 0 }, { rattle = -330 } } },
        { name = "rattle", frames = 4, loop = true,
          keys = { { rattle = 18 }, { rattle = { angle = -18, move = { 0, 3 } } } } },
    },
}
