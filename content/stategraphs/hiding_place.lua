local graph = dofile("lib/states.lua")
local to, on = graph.to, graph.on

local occupy = to("occupied")

StateGraph = {
    name = "hiding_place",
    States = {
        {
            name = "idle", anim = "open", tags = "canbeused, hideout",
            events = { on("startusing", occupy), on("startusingmouseover", occupy) },
        },
        { name = "occupied", anim = "drawn", tags = "canbeused", events = { on("stopusing", to("idle")) } },
    },
}
