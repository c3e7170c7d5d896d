local act = dofile("lib/actions.lua")
local graph = dofile("lib/states.lua")

StateGraph = {
    name = "objective",
    States = {
        {
            name = "idle", anim = "idle", playmode = "loop", tags = "canbeused",
            events = { graph.on("onused", act.taken()) },
        },
    },
}
