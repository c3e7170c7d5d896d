local prop = dofile("lib/prop_types.lua")

local OPENING = "M-48 0 V130 Q-46 172 0 174 Q46 172 48 130 V0 Z"

prop.halo("halo", 130, "#9ff0d8")
sprite{ name = "arch", box = { -64, -1, 64, 192 },
        svg = prop.shape("M-62 0 V132 Q-58 188 0 190 Q58 188 62 132 V0 Z") .. prop.fill(OPENING, "#101a26") }
sprite{ name = "beyond", box = { -50, -1, 50, 176 }, svg = prop.fill(OPENING, "#8fdcc8") }
sprite{
    name = "bars", box = { -50, -176, 50, 1 },
    svg = prop.shape("M-34 -14 h5 V-174 h-5 Z M-13 -2 h5 V-174 h-5 Z M8 -2 h5 V-174 h-5 Z M29 -14 h5 V-174 h-5 Z "
        .. "M-48 -60 H48 v-5 H-48 Z M-48 -130 H48 v-5 H-48 Z"),
}

local shut = { halo = { alpha = 0 }, beyond = { alpha = 0 } }
local open = { bars = { scale = { 1, 0.15 } } }

rig{
    joints = { { name = "halo", at = { 0, 90 } }, { name = "arch" }, { name = "beyond" },
               { name = "bars", at = { 0, 174 } } },
    labels = {
        { name = "shut", keys = { shut } },
        { name = "open", frames = 24, keys = { shut, open } },
        { name = "passed", keys = { open } },
    },
}
