-- How a guard moves. His behaviours (behaviourgraphs/guard.lua) only write tags; these states act on them.
local act = dofile("lib/actions.lua")
local graph = dofile("lib/states.lua")
local is = dofile("lib/conditions.lua")
local names = dofile("lib/names.lua")
local to, on, at, whenever, always, pace = graph.to, graph.on, graph.at, graph.whenever, graph.always, act.pace

local WALK_SPEED, RUN_SPEED, CLIMB_SPEED, SHUFFLE_SPEED = 150, 420, 160, 110
-- Four shots kill, a second and a half apart: one who is seen has time to run back to the dark.
local AIM_TIME, SHOT_DAMAGE, SHOUT_RANGE = 1.2, 25, 700

-- A tag stays until the brain's next think, up to 8 ticks later. A state that answers it once must outlast that.
local OUTLASTS_TAG = 0.2

local AIM_AT_TARGET, HOLD_AIM = 0, 4
local SHUT_SENSES, RESTORE_SENSES = 5, 6

local function told(tag) return is.tagged("aibehaviourtag", tag) end
local function minded(tag) return is.tagged("aistatetag", tag) end

local function alert(level, force) return { Type = "setalertlevel", level = level, force = force } end
-- Notes in the level's tally how far he has come: met, alerted, after the player, or dead. It only ever rises, so it
-- runs after whatever raised his alert.
local encountered = { Type = "encountered" }

local goes_on = is.all(told("goforward"), is.no(told("halt")))
local runs = is.all(minded("run"), is.no(told("norun")))
local on_wall = is.set("onwall")
local on_ground = is.set("onground")
local is_calm = is.tagged("aialertleveltag", "normal")
local found_body = is.tagged("aiinterestsourcetag", names.corpse)
local in_range = is.all(minded("shoot"), is.set("canseetarget"), is.set("targetinrange"))
local has_shot = is.all(in_range, is.set("facingtarget"), on_ground, is.no(told("noshoot")))

-- What interrupts standing, walking and running alike.
local footwork = graph.shared("footwork")

local raise_alarm = { Type = "raisealarm" }
-- For one who noticed the body off his feet, as in a hop, and so could not start: he cries out standing over it.
local cry_over_body = {
    Type = "conditionblock",
    elements = { { condition = is.no(is.set("alarmraised")), actions = { act.say("guard/body"), raise_alarm } } },
}
local point_pistol = {
    Type = "addaimer", time = 0.15,
    aimbone = { name = "near_forearm" }, aimboneaxis = { 0, -1 }, anchorbone = { name = "near_arm" },
    bones = { { name = "near_arm" }, { name = "near_arm_rim" }, { name = "near_forearm_rim" }, { name = "hand" } },
}
local fire = {
    Type = "shoot", offset = { 0, 64 }, basewidth = 12, spread = 0.02, maxrange = 900,
    damage = { damage = SHOT_DAMAGE },
    tracer = "tracer", tracerbeam = true, maxtracerdist = 900,
}
local muzzle_flash = { Type = "spawnFX", fx = "muzzle_flash", bone = "hand", offset = { 4, -22 } }

-- Others notice him for as long as he lies in the light.
local be_found = {
    Type = "addinterestsource", sense = names.sight, source = names.corpse, priority = 5, radius = 640,
    followowner = true, updateinterval = 0.25, noduplicateradius = 1,
}

-- The handlers of a guard who is past caring, and then the state's own.
local function senseless(...)
    local handlers = { ... }
    for _, event in ipairs({ "onhit", "onnewinterest", "onnewtarget", "onreachinterest", "onreturntopatrol" }) do
        table.insert(handlers, (graph.ignoring(event)))
    end
    return handlers
end

StateGraph = {
    name = "guard",

    CommonTransitions = {
        {
            name = "footwork",
            transitions = {
                to("fall", is.set("inair")),
                to("slide", is.all(on_wall, is.no(goes_on))),
                to("climb", is.any(on_wall, told("attachwallup"))),
                to("aim", has_shot),
                to("turn", told("turn")),
                to("jump", is.all(told("jump"), is.set("hasjumptarget"))),
                to("hop", told("jump")),
                to("drop", is.all(told("jumpdown"), is.set("ononewayplatform"))),
            },
        },
    },

    DefaultEvents = {
        on("onkilled", to("collapse")),
        on("stealthkill", to("seized")),
        on("onhit", to("flinch", on_ground)),

        on("onnewinterest",
            to("startle", is.all(found_body, on_ground), act.say("guard/body")),
            whenever(is_calm, act.say("guard/suspicious"), act.tell_level("on_suspicion")),
            always(alert("suspicious"), encountered)),
        on("onnewtarget", alert("agitated"), encountered, act.say("guard/spotted"),
            to("startle", on_ground), always(raise_alarm)),
        on("onfoundtarget", raise_alarm),
        on("onreachinterest", { Type = "investigation", type = 0 }, to("examine", is.all(found_body, on_ground))),
        on("onreturntopatrol",
            whenever(is.no(is.set("alarmraised")), act.tell_level("on_calm")),
            whenever(is.no(is_calm), act.say("guard/calm"), alert("normal", true))),
    },

    States = graph.upright{
        {
            name = "idle", anim = "idle", playmode = "loop", tags = "idle",
            on_enter = { pace(0) },
            transitions = {
                footwork,
                to("run", is.all(goes_on, runs)),
                to("walk", goes_on),
                to("turn", is.all(in_range, is.no(is.set("facingtarget")))),
                to("shuffle", is.all(told("shuffleback"), is.no(runs))), -- Chasers would only jostle.
                to("look_around", told("search")),
                to("cower", told("cower")),
                to("turn", is.all(minded("faceinterest"), is.set("hasinterest"), is.no(is.set("facinginterest")))),
            },
        },
        -- A gait enters itself again after each stride, so that its footsteps come round.
        {
            name = "walk", anim = "walk", playmode = "loop", tags = "moving",
            at_time = at({ 0.05, 0.45 }, act.sound("guard/step")),
            transitions = {
                footwork, to("run", is.all(goes_on, runs)), to("idle", is.no(goes_on)), always(pace(WALK_SPEED)),
            },
            end_transitions = { to("walk") },
        },
        {
            name = "run", anim = "run", playmode = "loop", tags = "moving, running",
            at_time = at({ 0.05, 0.317 }, act.sound("guard/step")),
            transitions = { footwork, to("idle", is.no(is.all(goes_on, runs))), always(pace(RUN_SPEED)) },
            end_transitions = { to("run") },
        },
        {
            name = "turn", anim = "turn", duration = OUTLASTS_TAG, tags = "turning",
            on_enter = { pace(0), act.turn },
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
            at_time = at({ 1.5 }, { Type = "counteraction", name = "nextsearchpoint", action = "set", value = 1 }),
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
                to("idle", is.all(on_ground, is.no(told("attachwallup")))),
                always(pace(CLIMB_SPEED)),
            },
        },
        {
            name = "slide", anim = "climb", playmode = "loop", tags = "moving, " .. names.holds_on_to_walls,
            transitions = { to("climb", is.all(on_wall, goes_on)), to("idle", is.no(on_wall)),
                            always(pace(-CLIMB_SPEED)) },
        },

        {
            name = "jump", anim = "jump", duration = OUTLASTS_TAG, tags = "jumping",
            on_enter = { act.leap_as_planned },
            end_transitions = { to("fall") },
        },
        {
            -- Off a ledge. The brain plans no flight for that, and its default jump goes straight up.
            name = "hop", anim = "jump", duration = OUTLASTS_TAG, tags = "jumping",
            on_enter = { act.launch(280, 400) },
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
            -- The moment in which he can still be kept from raising the alarm.
            name = "startle", anim = "startle", on_enter = { pace(0), alert("agitated"), encountered },
            at_time = at({ 0.35 }, raise_alarm, { Type = "fastsharetarget", range = SHOUT_RANGE }),
            end_transitions = { to("idle") },
        },
        { name = "examine", anim = "examine", on_enter = { pace(0), cry_over_body }, end_transitions = { to("idle") } },
        {
            -- His aim stops following just before he fires, so a quick player is missed.
            name = "aim", anim = "aim", duration = AIM_TIME, tags = "attacking",
            on_enter = { pace(0), { Type = "setaimtarget", action = AIM_AT_TARGET }, point_pistol,
                         act.sound("guard/cock") },
            at_time = at({ AIM_TIME - 0.12 }, { Type = "setaimtarget", action = HOLD_AIM }),
            transitions = { to("idle", is.no(is.all(is.set("canseetarget"), is.set("facingtarget")))) },
            end_transitions = { to("recoil", nil, fire, muzzle_flash, act.sound("guard/shot")) },
            on_exit = { { Type = "clearaimers" } },
        },
        { name = "recoil", anim = "shoot", end_transitions = { to("idle") } },
        { name = "flinch", anim = "flinch", on_enter = { pace(0), act.sound("guard/hurt") },
          end_transitions = { to("idle") } },

        {
            -- Time stands still for whoever is held, so this ends by itself only if the player does not follow through.
            name = "seized", anim = "seized", duration = 0.6,
            on_enter = { pace(0), { Type = "sensoryaction", action = SHUT_SENSES }, encountered },
            events = senseless(),
            end_transitions = { to("idle", nil, { Type = "sensoryaction", action = RESTORE_SENSES }) },
        },
        {
            name = "collapse", anim = "collapse", tags = "dead", startstate = "dead",
            on_enter = { act.skid, act.set("isdead", true), encountered },
            at_time = at({ 0.4 }, act.sound("guard/fall")),
            events = senseless(graph.ignoring("onkilled")),
            end_transitions = { to("dead") },
        },
        {
            name = "dead", anim = "dead", tags = "dead, canbeused, halfheight", start = true,
            on_enter = { act.skid, act.set("isdead", true), be_found }, -- A restore makes him anew, and alive.
            events = senseless(on("grappled", to("dragged")), graph.ignoring("onkilled")),
        },
        {
            name = "dragged", anim = "dragged", tags = "dead, halfheight",
            events = senseless(on("releasedfromgrapple", to("dead"))),
        },
    },
}
