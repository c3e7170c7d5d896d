local act = dofile("lib/actions.lua")
local graph = dofile("lib/states.lua")
local to, on = graph.to, graph.on

local NOISE, PRIORITY = 620, 3
local lands = to("rattle")

StateGraph = {
    name = "noisemaker",
    States = {
        {
            name = "flying", startstate = "gone", anim = "spin", playmode = "loop", duration = 3,
            on_enter = { act.sound("player/throw") },
            events = { on("onprojectilecollide", lands), on("onland", lands) },
            end_transitions = { lands },
        },
        {
            name = "rattle", anim = "rattle", playmode = "loop", duration = 2, startstate = "gone",
            on_enter = { act.halt },
            at_time = graph.at({ 0.4 }, act.sound("props/rattle"), act.noise(NOISE, PRIORITY)),
            end_transitions = { to("gone") },
        },
        { name = "gone", anim = "rattle", on_enter = { { Type = "retire" } } },
    },
}
