local act = dofile("lib/actions.lua")
local graph = dofile("lib/states.lua")

local breaks = graph.to("broken", nil, act.sound("props/lamp_break"), act.effect("glass_burst"), act.noise(420, 2))

StateGraph = {
    name = "lamp",
    States = {
        { name = "idle", anim = "lit", playmode = "loop", events = { graph.on("onkilled", breaks) } },
        {
            name = "broken", anim = "broken", tags = "dead", start = true,
            on_enter = { act.set("lightson", false), act.set("isdead", true) },
        },
    },
}
