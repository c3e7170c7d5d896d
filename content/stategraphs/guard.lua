-- How a guard moves. His behaviours (behaviourgraphs/guard.lua) only write tags; these states act on them.
local is = dofile("lib/conditions.lua")
local names = dofile("lib/names.lua")

local WALK_SPEED, RUN_SPEED, CLIMB_SPEED, SHUFFLE_SPEED = 150, 420, 160, 110

-- A tag stays until the brain's next think, up to 8 ticks later. A state that answers it once must outlast that.
local OUTLASTS_TAG = 0.2

local function told(tag) return is.tagged("aibehaviourtag", tag) end
local function minded(tag) return is.tagged("aistatetag", tag) end

local function to(state, condition) return { transitiontype = "simple", dest = state, condition = condition } end
local function on(event, handler)
    handler.handlertype, handler.event = "normal", event
    return handler
end
local function ignore(event) return { handlertype = "null", event = event } end

local function pace(speed) return { Type = "setspeed", action = 1, speed = { speed, 0 } } end
local function alert(level, force) return { Type = "setalertlevel", level = level, force = force } end

-- Leaves for the state when the condition holds, and keeps up the pace for as long as it does not.
local function keep_pace(speed, state, condition)
    local transition = to(state, condition)
    transition.failactions = { pace(speed) }
    return transition
end

local goes_on = is.all(told("goforward"), is.no(told("halt")))
local runs = is.all(minded("run"), is.no(told("norun")))
local on_wall = is.set("onwall")
local on_ground = is.set("onground")

-- What interrupts standing, walking and running alike.
local footwork = { transitiontype = "shared", sharedset = "footwork" }

StateGraph = {
    name = "guard",

    CommonTransitions = {
        {
            name = "footwork",
            transitions = {
                to("fall", is.set("inair")),
                to("slide", is.all(on_wall, is.no(goes_on))),
                to("climb", is.any(on_wall, told("attachwallup"))),
                to("turn", told("turn")),
                to("jump", is.all(told("jump"), is.set("hasjumptarget"))),
                to("hop", told("jump")),
                to("drop", is.all(told("jumpdown"), is.set("ononewayplatform"))),
            },
        },
    },

    DefaultEvents = {
        on("onkilled", { transitions = { to("dead") } }),
        on("onnewinterest", { actions = { alert("suspicious") } }),
        on("onnewtarget", { actions = { alert("agitated") } }),
        on("onreachinterest", { actions = { { Type = "investigation", type = 0 } } }),
        on("onreturntopatrol", { actions = { alert("normal", true) } }),
    },

    States = {
        {
            name = "idle", anim = "idle", playmode = "loop", tags = "idle",
            on_enter = { pace(0) },
            transitions = {
                footwork,
                to("run", is.all(goes_on, runs)),
                to("walk", goes_on),
                to("shuffle", is.all(told("shuffleback"), is.no(runs))), -- Chasers would only jostle.
                to("look_around", told("search")),
                to("cower", told("cower")),
                to("turn", is.all(minded("faceinterest"), is.set("hasinterest"), is.no(is.set("facinginterest")))),
            },
        },
        {
            name = "walk", anim = "walk", playmode = "loop", tags = "moving",
            transitions = { footwork, to("run", is.all(goes_on, runs)), keep_pace(WALK_SPEED, "idle", is.no(goes_on)) },
        },
        {
            name = "run", anim = "run", playmode = "loop", tags = "moving, running",
            transitions = { footwork, keep_pace(RUN_SPEED, "idle", is.no(is.all(goes_on, runs))) },
        },
        {
            name = "turn", anim = "turn", duration = OUTLASTS_TAG, tags = "turning",
            on_enter = { pace(0), { Type = "togglebool", var = "facing" } },
            end_transitions = { to("idle") },
        },
        {
            name = "shuffle", anim = "walk", duration = 0.3,
            on_enter = { pace(-SHUFFLE_SPEED) },
            end_transitions = { to("idle") },
        },
        {
            -- Lets the search go on to its next point when he has looked long enough.
            name = "look_around", anim = "look_around", duration = 1.5 + OUTLASTS_TAG,
            at_time = {
                { attime = 1.5, action = { Type = "counteraction", name = "nextsearchpoint", action = "set", value = 1 } },
            },
            transitions = { to("idle", is.no(told("search"))) },
            end_transitions = { to("idle") },
        },
        {
            name = "cower", anim = "cower", playmode = "loop",
            transitions = { footwork, to("idle", is.no(told("cower"))) },
        },

        {
            -- Walks into the wall, up it and over its top.
            name = "climb", anim = "climb", playmode = "loop", tags = "moving, " .. names.holds_on_to_walls,
            transitions = {
                to("fall", is.set("inair")),
                to("turn", told("turn")),
                to("slide", is.all(on_wall, is.no(goes_on))),
                keep_pace(CLIMB_SPEED, "idle", is.all(on_ground, is.no(told("attachwallup")))),
            },
        },
        {
            name = "slide", anim = "climb", playmode = "loop", tags = "moving, " .. names.holds_on_to_walls,
            transitions = { to("climb", is.all(on_wall, goes_on)), keep_pace(-CLIMB_SPEED, "idle", is.no(on_wall)) },
        },

        {
            name = "jump", anim = "jump", duration = OUTLASTS_TAG, tags = "jumping",
            on_enter = { { Type = "setspeed", action = 6 } },
            end_transitions = { to("fall") },
        },
        {
            -- Off a ledge. The brain plans no flight for that, and its default jump goes straight up.
            name = "hop", anim = "jump", duration = OUTLASTS_TAG, tags = "jumping",
            on_enter = { { Type = "setspeed", action = 0, speed = { 280, 400 } } },
            end_transitions = { to("fall") },
        },
        {
            name = "drop", anim = "fall", duration = OUTLASTS_TAG,
            on_enter = { pace(0), { Type = "jumpdown" } },
            end_transitions = { to("fall") },
        },
        {
            name = "fall", anim = "fall", playmode = "loop",
            transitions = { to("idle", is.no(is.set("inair"))) },
        },

        {
            name = "dead", anim = "dead", tags = "dead", start = true,
            on_enter = { { Type = "setspeed", action = 4 } },
            events = { ignore("onkilled") },
        },
    },
}
