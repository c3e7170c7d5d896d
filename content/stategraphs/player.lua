-- How the player moves. Each family of moves has a file in stategraphs/player/.
local act = dofile("lib/actions.lua")
local graph = dofile("lib/states.lua")
local is = dofile("lib/conditions.lua")
local names = dofile("lib/names.lua")
local pad = dofile("lib/controls.lua")
local to, on, whenever = graph.to, graph.on, graph.whenever

local function selected(item) return is.tagged("selectedprojectile", item) end

-- The item is held in that place of the item selector: "up", "down", "left" or "right".
local function placed(place, item) return is.tagged("item" .. place, item) end

-- An item key takes up whatever stands in its place, where the loadout put it; an empty place picks nothing.
local function choose(control, place, item)
    return whenever(is.all(pad.held(control), placed(place, item), is.no(selected(item))),
                    { Type = "equipitem", unlock = item })
end

-- With nothing in range to aim at, a throw just goes the way that he looks.
local function throw_blindly(item)
    return whenever(is.all(pad.held("throw"), selected(item), is.no(is.set("isaiming"))),
                    { Type = "throwcurrentprojectile", consumable = item, useaimingangle = true })
end

local states = {}
for _, family in ipairs({ "ground", "air", "climbing", "ropes", "deeds" }) do
    for _, state in ipairs(dofile("stategraphs/player/" .. family .. ".lua")) do
        state.transitions = { graph.shared("choose_item"), unpack(state.transitions or {}) }
        table.insert(states, state)
    end
end

StateGraph = {
    name = "player",
    States = graph.upright(states),

    CommonTransitions = {
        { name = "choose_item", transitions = {
            choose("item1", "up", "dart"), choose("item1", "up", "noisemaker"),
            choose("item2", "down", "dart"), choose("item2", "down", "noisemaker"),
        } },
    },

    DefaultEvents = {
        on("onkilled", to("dead")),
        on("onhit", to("hurt")),
        on("onshot", to("hurt")),

        on("onshimmystart",
            to("ladder", is.set("onverticalshimmy")), to("zip", is.tagged("shimmytag", "zipline")), to("hang")),
        on("onswing", to("swing")),
        on("onprojectilepulled", to("pulled")),
        on(names.on_pull_arrived, to("perch")),

        on("ontargettag", { Type = "throwalltaggedprojectiles" }),
        on("ontargettagfail", throw_blindly("dart"), throw_blindly("noisemaker")),

        on("onalarmstatechanged", whenever(is.set("alarmraised"), act.tell_level("on_alarm"))),
        on("onendedalarm", act.tell_level("on_calm")),
    },
}
