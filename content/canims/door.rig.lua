-- Seen edge on while it is shut, and face on once it has swung open.
local prop = dofile("lib/prop_types.lua")

sprite{
    name = "leaf", box = { -1, -1, 74, 161 },
    svg = prop.shape("M0 0 H72 V160 H0 Z", "#33202a")
        .. prop.shape("M12 14 H60 V68 H12 Z M12 88 H60 V146 H12 Z", prop.wood)
        .. ('<circle cx="64" cy="78" r="3.5" fill="%s"/>'):format(prop.brass),
}
sprite{
    name = "edge", box = { -17, -1, 17, 161 },
    svg = prop.fill("M-15 74 H15 V81 H-15 Z", prop.brass) .. prop.shape("M-8 0 H8 V160 H-8 Z", "#33202a", "#a5714a"),
}

local shut = { leaf = { scale = { 0.1, 1 } } }
local open = { edge = { alpha = 0 } }

rig{
    joints = { { name = "leaf" }, { name = "edge" } },
    labels = {
        { name = "shut", frames = 6, keys = { open, shut } },
        { name = "open", frames = 8, keys = { shut, open } },
    },
}
