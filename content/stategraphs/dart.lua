local act = dofile("lib/actions.lua")
local graph = dofile("lib/states.lua")
local to, on = graph.to, graph.on

local sting = act.harm({ -40, -40, 40, 40 }, { damage = 1, unnoticeable = true }, { onlyhitpreferredtarget = true })
local strikes = to("strike")

StateGraph = {
    name = "dart",
    States = {
        {
            name = "flying", startstate = "gone", anim = "idle", tags = "rotatetospeed", duration = 2,
            on_enter = { act.sound("player/throw") },
            events = {
                on("onprojectilecollide", strikes), on("onland", strikes), on("onattachtowall", strikes),
                on("bouncewall", strikes), on("bounceceiling", strikes),
            },
            end_transitions = { to("gone") },
        },
        {
            name = "strike", anim = "spent", duration = 0.1, startstate = "gone",
            on_enter = { act.halt, sting, act.sound("props/dart_hit"), act.noise(180) },
            end_transitions = { to("gone") },
        },
        { name = "gone", anim = "spent", on_enter = { { Type = "retire" } } },
    },
}
