-- What lies within the player's reach, for the states of more than one family:  local reach = dofile(...)
local is = dofile("lib/conditions.lua")
local reach = {}

-- The end of a line hangs above him, from a little over his hands to the top of a full jump, two steps to either
-- side. There any jump is a full one, and up jumps too: a line is taken from whatever jump a player tries first.
reach.line_overhead = is.near({ 0, 170 }, { 200, 200 }, is.tagged("attributes", "cable_end"))

-- Boxes of his own space, forward being +x: twice a strike's reach before him, and once behind him.
reach.ahead = { centre = { 200, 20 }, size = { 400, 240 } }
reach.behind = { centre = { -100, 20 }, size = { 200, 240 } }

--- A guard on his feet in the box, with no wall between them, who passes `also`; with `facing_me`, only one who faces
--- the player.
function reach.guard(box, also, facing_me)
    local alive = is.all(is.tagged("attributes", "guard"), is.no(is.tagged("state", "dead")), also)
    return { type = "probe", offset = box.centre, size = box.size, facingme = facing_me, condition = alive }
end

reach.guard_near = is.any(reach.guard(reach.ahead), reach.guard(reach.behind))

return reach
