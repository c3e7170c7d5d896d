-- What a guard has in mind. stategraphs/guard.lua turns it into movement.
local is = dofile("lib/conditions.lua")
local names = dofile("lib/names.lua")

local function to(state, condition) return { dest = state, condition = condition } end
local function on(event, ...) return { event = event, transitions = { ... } } end
local function after(seconds) return is.above("behaviourtime", seconds) end

local sees_intruder = to("chase", is.set("targetnotlost"))
local has_nobody_in_mind = is.no(is.set("hastarget"))

-- One of a squad goes to look; the others wait for him.
local function on_interest(event)
    return on(event,
        to("investigate", is.all(has_nobody_in_mind, is.tagged(names.squad_role, "Investigate"))),
        to("standby", has_nobody_in_mind))
end

local search = { pathfinder = true, searcharea = 300, searcharearandom = 60 }

BehaviourGraph = {
    name = "guard",
    defaultstate = "patrol",

    events = { on_interest("onnewinterest") },

    states = {
        {
            name = "patrol",
            behaviour = { type = "patrol" },
            events = { on_interest("onextendinterest") },
            transitions = { sees_intruder },
        },
        {
            name = "standby",
            tags = "faceinterest",
            transitions = { sees_intruder, to("patrol", is.any(after(6), is.no(is.set("hasinterest")))) },
        },
        {
            name = "investigate",
            priority = 1,
            behaviour = { type = "investigate", params = { pathfinder = true } },
            -- Further noises only move the place that he is going to.
            events = { on("onreachpoint", to("search")) },
            transitions = { sees_intruder, to("search", after(20)) },
        },
        {
            name = "search",
            priority = 1,
            behaviour = { type = "search", params = search },
            transitions = { sees_intruder, to("patrol", is.all(after(8), has_nobody_in_mind)) },
        },
        {
            name = "chase",
            priority = 2,
            tags = "run, shoot",
            behaviour = { type = "chase" },
            transitions = { to("search", has_nobody_in_mind), to("pursue", is.set("targetislost")) },
        },
        {
            -- To where the intruder was last seen.
            name = "pursue",
            priority = 2,
            tags = "run",
            behaviour = { type = "investigate", params = { pathfinder = true } },
            events = { on("onreachpoint", to("search")) },
            transitions = { sees_intruder, to("search", is.any(has_nobody_in_mind, after(12))) },
        },
    },
}
