-- The player on ropes: hand lines, zip lines, swings and his grappling hook.
local act = dofile("lib/actions.lua")
local graph = dofile("lib/states.lua")
local is = dofile("lib/conditions.lua")
local names = dofile("lib/names.lua")
local pad = dofile("lib/controls.lua")
local to, on, whenever, always = graph.to, graph.on, graph.whenever, graph.always

local SHIMMY_SPEED, SWING_PUSH = 190, 700

local jumps = pad.pressed("jump")
local touches_down = is.set("istouchingground")
local line_goes_on = is.set("canshimmyforward")
local shimmies = is.all(pad.forward, line_goes_on)

local function hangs(...) return { whenever(pad.back, act.turn), to("jump", jumps), to("drop", pad.down), ... } end

return {
    {
        name = "hang", anim = "hang", playmode = "loop", tags = "onshimmy", on_enter = { act.shimmy(0) },
        transitions = hangs(to("shimmy", shimmies)),
    },
    {
        name = "shimmy", anim = "shimmy", playmode = "loop", tags = "onshimmy, moving",
        transitions = hangs(to("hang", is.no(shimmies)), always(act.shimmy(SHIMMY_SPEED))),
    },
    {
        name = "zip", anim = "zip", playmode = "loop", tags = "onshimmy, moving",
        on_enter = { act.sound("player/zip") },
        transitions = {
            to("leap", jumps, act.boost(0, 900)),
            to("drop", is.any(pad.down, touches_down)),
            to("drop", is.no(line_goes_on), act.launch(320, 0)),
        },
    },

    {
        -- Turning with his speed keeps him in line with the rope, which the swing draws.
        name = "swing", anim = "swing", tags = "swinging, on_rope, rotatetospeed, moving",
        on_enter = { act.sound("player/swing") }, on_exit = { act.thrust(0) },
        transitions = {
            to("leap", jumps, act.boost(120, 950)),
            to("drop", is.any(pad.down, touches_down)),
            always(act.thrust(0)),
            whenever(pad.forward, act.thrust(SWING_PUSH)),
        },
    },

    {
        name = "pulled", anim = "pulled", duration = 1.5, on_enter = { act.sound("player/reel") },
        tags = graph.tags(names.pulled_by_rope, "ignoreonewayplatforms, facetospeed, noaim"),
        events = { on("onprojectilecancel", to("fall")) },
        end_transitions = { to("fall") },
    },
    {
        name = "perch", anim = "perch", playmode = "loop", tags = names.on_swing_point,
        on_enter = { act.sound("player/land") },
        events = { on(names.on_swing_point_left, to("fall")) },
        transitions = hangs(),
    },
}
