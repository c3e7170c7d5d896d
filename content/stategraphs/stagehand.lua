local act = dofile("lib/actions.lua")
local graph = dofile("lib/states.lua")

StateGraph = {
    name = "stagehand",
    States = { { name = "idle", events = { graph.on("onspawn", act.tell_level("on_every_start")) } } },
}
