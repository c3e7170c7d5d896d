-- A commentary point stands while the player has commentary on, and is gone, unseen and not usable, while it is off.
local act = dofile("lib/actions.lua")
local graph = dofile("lib/states.lua")

StateGraph = {
    name = "commentary_point",
    States = {
        {
            name = "idle", anim = "idle", playmode = "loop", tags = "canbeused",
            events = {
                graph.on("onused", act.taken()),
                graph.on("onhidecommentary", graph.to("hidden")),
            },
        },
        { name = "hidden", anim = "hidden", events = { graph.on("onshowcommentary", graph.to("idle")) } },
    },
}
