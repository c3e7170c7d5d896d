-- The player in the air. He takes hold of whatever he is steered into.
local act = dofile("lib/actions.lua")
local graph = dofile("lib/states.lua")
local is = dofile("lib/conditions.lua")
local names = dofile("lib/names.lua")
local pad = dofile("lib/controls.lua")
local to, whenever, always = graph.to, graph.whenever, graph.always

local JUMP_SPEED, SHORT_JUMP_SPEED, AIR_BRAKE = 1280, 520, 2200
local LATE_JUMP_TIME = 0.15 -- He may still jump for this long after walking off a ledge.
local under_a_line = dofile("stategraphs/player/reach.lua").line_overhead

-- A launch takes a tick to leave the ground.
local launched = is.after(0.03)

local ceilings = {
    tag = names.holds_on_to_ceilings,
    condition = is.all(is.above("yspeed", -1), is.blocked({ 0, 0 }, { 0, 60 }, "climbable")),
}
local lines = { tag = names.catches_lines, condition = is.no(pad.down) }

local function flies(state, ...)
    state.transitions = {
        to("land", is.all(launched, is.set("onground"))),
        to("wall", is.all(launched, is.set("onwall"))),
        to("ceiling", is.all(launched, is.set("onceiling"))),
        ...
    }
    return state
end

-- Follows the stick, slows down without it, and reaches for a swing. The swing lets go without the tag "swinging".
local function steers(state, ...)
    local adrift = is.all(is.no(pad.forward), is.above("absxspeed", 40))
    state.tags = "aircontrol, swinging"
    state.condition_tags = { ceilings, lines }
    state.on_exit = { act.thrust(0) }
    flies(state, ...)
    table.insert(state.transitions, always(act.thrust(0), { Type = "swingaction", attach = true }))
    table.insert(state.transitions, whenever(adrift, act.thrust(-AIR_BRAKE)))
    return state
end

return {
    steers({ name = "jump", anim = "jump", on_enter = { act.boost(0, JUMP_SPEED), act.sound("player/jump") } },
        whenever(is.all(is.no(pad.held("jump")), is.no(under_a_line), is.above("yspeed", SHORT_JUMP_SPEED + 100)),
                 act.boost(0, SHORT_JUMP_SPEED)),
        to("fall", is.all(launched, is.no(is.above("yspeed", 0))))),
    steers({ name = "step_off", anim = "jump", duration = LATE_JUMP_TIME, end_transitions = { to("fall") } },
        to("jump", pad.pressed("jump"))),
    steers({ name = "fall", anim = "fall" }),

    -- Away from a wall or a swing, unsteered until he is clear of it. Whoever leads here gives the speed.
    flies{
        name = "leap", anim = "jump", duration = 0.2, on_enter = { act.sound("player/jump") },
        condition_tags = { ceilings, lines }, end_transitions = { to("fall") },
    },
    -- Letting go, without catching hold of the same thing again.
    flies{ name = "drop", anim = "fall", duration = 0.2, tags = "aircontrol", end_transitions = { to("fall") } },
    flies{
        name = "seek_ladder", anim = "jump", duration = 0.2, end_transitions = { to("fall") },
        tags = graph.tags("seeks_ladder, ignoreonewayplatforms", names.catches_lines),
    },
}
