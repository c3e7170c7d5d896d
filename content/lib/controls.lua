-- Conditions on the player's controls:  local pad = dofile("lib/controls.lua")
local is = dofile("lib/conditions.lua")
local pad = {}

local CONTROLS = { item1 = 8, item2 = 9, jump = 12, attack = 13, throw = 14, use = 15, run = 19, left = 24, right = 25 }
local IS_DOWN, PRESSED_IN_STATE, TIME_DOWN, TIME_UP = 0, 2, 4, 5
local FRESH = 0.12 -- Seconds for which a press waits for a chance to be acted on.

local function check(control, kind, under)
    return { type = "checkcontrol", controlval = CONTROLS[control], checktype = kind, thresh = under, lessthan = true }
end

local function stick(from, to)
    return { type = "checkstick", lowmag = 2, angle1 = math.rad(from), angle2 = math.rad(to) }
end

function pad.held(control) return check(control, IS_DOWN) end

-- Just now, and since this state began.
function pad.pressed(control)
    return is.all(check(control, PRESSED_IN_STATE), check(control, TIME_DOWN, FRESH), check(control, TIME_UP, FRESH))
end

-- Just now, even if that was in the state before.
function pad.pressed_early(control)
    return is.any(pad.pressed(control), is.all(pad.held(control), check(control, TIME_DOWN, FRESH)))
end

-- From left and right, since the engine's own forward and back lag a tick behind a turn. A diagonal counts both ways.
local faces_right = is.set("facingright")
pad.forward = is.any(is.all(faces_right, pad.held("right")), is.all(is.no(faces_right), pad.held("left")))
pad.back = is.any(is.all(faces_right, pad.held("left")), is.all(is.no(faces_right), pad.held("right")))
pad.up = stick(35, 145)
pad.down = stick(215, 325)

return pad
