-- The player on his feet: standing, sneaking, running and crawling.
local act = dofile("lib/actions.lua")
local graph = dofile("lib/states.lua")
local is = dofile("lib/conditions.lua")
local names = dofile("lib/names.lua")
local pad = dofile("lib/controls.lua")
local reach = dofile("stategraphs/player/reach.lua")
local to, on, at, whenever, always = graph.to, graph.on, graph.at, graph.whenever, graph.always

local WALK_SPEED, RUN_SPEED, CRAWL_SPEED = 240, 540, 150
local FOOTSTEP_NOISE, LANDING_NOISE, LOUD_FALL = 380, 300, 420

local function roof_at(x) return is.blocked({ x, 0 }, { x, 75 }) end
local function ladder_at(y) return is.near({ 0, y }, { 90, 66 }, is.tagged("attributes", "ladder")) end
local function offered(tag) return is.all(pad.pressed("use"), is.tagged("currentusable", tag)) end

local cramped = is.any(roof_at(0), roof_at(48), roof_at(-36))
local stays_low = is.any(pad.down, cramped)
-- With room below: dropping through moves him down blindly, and would put him under a floor that is too near.
local on_platform = is.all(is.set("ononewayplatform"), is.no(is.blocked({ 0, 0 }, { 0, -50 })))
local aiming = is.set("isaiming")

-- What he can do from any footing, and then the state's own transitions.
local function footwork(...)
    return {
        to("wall", is.set("onwall")),
        to("step_off", is.no(is.set("onground"))),
        whenever(pad.back, act.turn),
        to("takedown", is.all(pad.pressed("attack"), is.set("hasstealthkillvictim"))),
        to("no_strike", is.all(pad.pressed("attack"), reach.guard_near)),
        to("hide", offered("hideout")),
        to("hold", offered("dead"), { Type = "grappleusable", target = 1 }),
        to("use", offered("canbeused")),
        to("drop", is.all(pad.down, on_platform, pad.pressed("jump")), { Type = "jumpdown" }),
        to("jump", is.all(pad.pressed_early("jump"), is.no(roof_at(0)))),
        to("seek_ladder", is.all(pad.up, is.no(aiming), ladder_at(40)), act.launch(0, 500)),
        to("seek_ladder", is.all(pad.down, is.no(aiming), on_platform, ladder_at(-64)), act.halt,
           { Type = "jumpdown" }),
        to("jump", is.all(pad.up, is.no(aiming), reach.line_overhead, is.no(roof_at(0)))),
        ...
    }
end

local moves = is.all(pad.forward, is.no(aiming)) -- The same stick aims.
local runs = is.all(moves, pad.held("run"))

-- He hops off a ledge just before it: a body that walks off is taken round the corner, and loses its speed.
local function hops_off(speed)
    return to("step_off", is.no(is.above("distancetoedge", speed / 60 + 1)), act.launch(speed, 260))
end

local function stands(state)
    state.tags = "on_foot, idle"
    state.on_enter = { act.pace(0), unpack(state.on_enter or {}) }
    state.transitions = footwork(to("crouch", stays_low), to("run", runs), to("walk", moves))
    state.events = { on("ontargettag", whenever(is.no(is.set(names.facing_throw)), act.turn), to("throw")) }
    return state
end

return {
    stands{ name = "idle", anim = "idle", playmode = "loop" },
    stands{
        name = "land", anim = "land", on_enter = { act.sound("player/land") },
        start_transitions = { whenever(is.above("lasthitgroundfalldistance", LOUD_FALL), act.noise(LANDING_NOISE)) },
        end_transitions = { to("idle") },
    },
    stands{
        name = "throw", anim = "throw", on_enter = { { Type = "throwalltaggedprojectiles" } },
        end_transitions = { to("idle") },
    },

    -- A gait enters itself again after each stride, so that its footsteps come round.
    {
        name = "walk", anim = "walk", playmode = "loop", tags = "on_foot, moving",
        at_time = at({ 0.05, 0.35 }, act.sound("player/step")),
        transitions = footwork(
            to("idle", is.no(moves)), to("crawl", stays_low), to("run", runs), hops_off(WALK_SPEED),
            always(act.pace(WALK_SPEED))),
        end_transitions = { to("walk") },
    },
    {
        name = "run", anim = "run", playmode = "loop", tags = "on_foot, moving, running",
        at_time = at({ 0.033, 0.267 }, act.sound("player/run_step"), act.noise(FOOTSTEP_NOISE)),
        transitions = footwork(
            to("walk", is.any(is.no(runs), stays_low)), hops_off(RUN_SPEED), always(act.pace(RUN_SPEED))),
        end_transitions = { to("run") },
    },

    {
        name = "crouch", anim = "crouch", tags = "on_foot, idle, ignoreventplatforms", on_enter = { act.pace(0) },
        transitions = footwork(to("idle", is.no(stays_low)), to("crawl", moves)),
    },
    {
        name = "crawl", anim = "crawl", playmode = "loop", tags = "on_foot, moving, ignoreventplatforms",
        transitions = footwork(to("crouch", is.no(moves)), to("walk", is.no(stays_low)), always(act.pace(CRAWL_SPEED))),
    },
}
