-- The origin is the bulb; the lamp hangs from 24 above it.
local prop = dofile("lib/prop_types.lua")

prop.halo("halo", 70, prop.glow)
sprite{ name = "bulb", box = { -9, -10, 9, 8 }, svg = '<circle r="8" fill="#fff6dc"/>' }
sprite{ name = "shade", box = { -26, -26, 26, 2 },
        svg = prop.shape("M-2 0 V-8 Q-16 -10 -24 -23 H24 Q16 -10 2 -8 V0 Z") }

local off = { alpha = 0 }
local function askew(degrees) return { shade = degrees, halo = off, bulb = off } end

rig{
    joints = { { name = "halo" }, { name = "bulb" }, { name = "shade", at = { 0, 24 } } },
    labels = {
        { name = "lit", frames = 60, loop = true, keys = { {}, { halo = { alpha = 0.85 } } } },
        { name = "broken", frames = 36, keys = { askew(38), askew(-26), askew(22), askew(-4), askew(10) } },
    },
}
