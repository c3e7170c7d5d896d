local act = dofile("lib/actions.lua")
local graph = dofile("lib/states.lua")
local is = dofile("lib/conditions.lua")
local to = graph.to

local WON = 1 -- A finish: the campaign records it and shows the results.
local entered = is.near({ 0, 80 }, { 100, 160 },
                        is.all(is.tagged("attributes", "player"), is.no(is.tagged("state", "dead"))))

StateGraph = {
    name = "exit",
    States = {
        { name = "idle", anim = "shut", duration = 0.2,
          end_transitions = { to("open", is.no(is.any_left("objective"))) } },
        {
            name = "open", anim = "open",
            transitions = { to("passed", entered, act.sound("props/exit"), { Type = "setgameover", result = WON }) },
        },
        { name = "passed", anim = "passed" },
    },
}
