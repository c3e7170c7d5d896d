-- What the player does to things and guards, and what is done to him.
local act = dofile("lib/actions.lua")
local graph = dofile("lib/states.lua")
local is = dofile("lib/conditions.lua")
local pad = dofile("lib/controls.lua")
local to, always = graph.to, graph.always

local DRAG_SPEED, ARMS_LENGTH = 200, 54 -- He drags a body a little slower than he walks.
local TO_THE_USABLE = 7

local falls = to("fall", is.set("inair"))
local stirs = is.any(pad.pressed("use"), pad.pressed("jump"), pad.pressed("left"), pad.pressed("right"))
local let_go = { Type = "releasegrapplee", matchfacing = true }
local function count(stat) return { Type = "incrementprofilecounteraction", counter = stat, target = 0 } end

-- Why a strike at a guard nearby cannot land, the first reason that holds.
local reach = dofile("stategraphs/player/reach.lua")
local TIP_SECONDS = 3
local function tells(condition, text)
    return { condition = condition, actions = { { Type = "uitipaction", text = text, duration = TIP_SECONDS } } }
end
local why_no_strike = { Type = "conditionblock", elements = {
    tells(reach.guard(reach.ahead, nil, true), "#strike_faces_you"),
    tells(reach.guard(reach.ahead, is.set("targetnotlost")), "#strike_seen"),
    tells(reach.guard(reach.ahead), "#strike_too_far"),
    tells(reach.guard(reach.behind), "#strike_turn"),
} }

-- He keeps his face to the body, and drags or shoves it.
local function holds_body(state, speed, ...)
    state.tags, state.playmode = "grapple, cantuse, no_reactions", "loop"
    state.transitions = {
        -- A body left where no light falls is hidden.
        to("idle", is.all(pad.pressed("use"), is.set("hasgrapplee"), is.set("onground"), is.no(is.set("islit"))),
           let_go, count("hiddenbodies")),
        to("idle", is.any(pad.pressed("use"), is.no(is.set("hasgrapplee")), is.no(is.set("onground"))), let_go),
        ...
    }
    table.insert(state.transitions, always(act.pace(speed)))
    return state
end

return {
    {
        name = "use", anim = "use", tags = "using, turntofaceusable",
        on_enter = { act.pace(0), { Type = "useaction" } },
        transitions = { falls }, end_transitions = { to("idle") },
    },
    {
        name = "hide", anim = "hide", tags = "using, hiding, no_reactions, idle",
        on_enter = {
            act.pace(0),
            { Type = "groundwarp", target = TO_THE_USABLE, maxdist = 200, maxtime = 0.15 },
            act.sound("player/hide"),
        },
        on_exit = { { Type = "groundwarp" } },
        transitions = { falls, to("idle", stirs) },
    },

    {
        name = "takedown", anim = "takedown", tags = "stealthkill, grapple, no_reactions",
        on_enter = { act.pace(0), { Type = "stealthkill", targetdistance = ARMS_LENGTH, warptime = 0.12 } },
        at_time = {
            { attime = 0.15, action = { Type = "grabstealthvictim" } },
            { attime = 0.15, action = act.sound("player/takedown") },
            { attime = 0.42, action = { Type = "hitgrapplepartner", damage = { damage = 1000, unnoticeable = true } } },
            { attime = 0.42, action = count("takedowns") },
            { attime = 0.45, action = let_go },
        },
        events = { graph.ignoring("onhit", "onshot") },
        end_transitions = { to("idle") },
    },
    -- A press of strike that finds a guard but no victim: a moment's pause, and the reason.
    {
        name = "no_strike", anim = "idle", duration = 0.1, tags = "on_foot, idle",
        on_enter = { why_no_strike }, end_transitions = { falls, to("idle") },
    },
    holds_body({ name = "hold", anim = "hold" }, 0, to("drag", pad.back), to("shove", pad.forward)),
    holds_body({ name = "drag", anim = "drag" }, -DRAG_SPEED, to("hold", is.no(pad.back))),
    holds_body({ name = "shove", anim = "shove" }, DRAG_SPEED, to("hold", is.no(pad.forward))),

    {
        -- A flinch takes no presses of use, so it offers nothing: the prompt would promise what the key does not do.
        name = "hurt", anim = "hurt", tags = "hit, cantuse",
        on_enter = {
            act.skid, act.sound("player/hurt"), act.effect("hit_sparks", { 0, 40 }),
            { Type = "setrumble", duration = 0.2, magnitude = 0.6 },
        },
        end_transitions = { falls, to("idle") },
    },
    {
        name = "dead", anim = "die", tags = "dead, cantuse",
        on_enter = { act.skid, act.set("isdead", true), act.sound("player/die") },
        transitions = { graph.whenever(is.set("onwall"), act.launch(-100, 0)) },
        events = { graph.ignoring("onkilled", "onhit", "onshot", "onprojectilepulled") },
    },
}
