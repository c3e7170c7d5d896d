local act = dofile("lib/actions.lua")
local graph = dofile("lib/states.lua")
local is = dofile("lib/conditions.lua")

local reached = is.near({ 0, 160 }, { 128, 320 }, is.tagged("attributes", "player"))

StateGraph = {
    name = "checkpoint_marker",
    States = {
        { name = "idle", anim = "idle", transitions = { graph.to("lit", reached, act.sound("props/checkpoint")) } },
        { name = "lit", anim = "lit", playmode = "loop", tags = "lit", start = true },
    },
}
