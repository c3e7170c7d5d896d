local act = dofile("lib/actions.lua")
local graph = dofile("lib/states.lua")
local names = dofile("lib/names.lua")
local to, on = graph.to, graph.on

local FROM_THROWER = 4

StateGraph = {
    name = "hook",
    States = {
        {
            name = "flying", startstate = "gone", anim = "idle", tags = "rotatetospeed", duration = 2,
            on_enter = { { Type = "attachrope", target = FROM_THROWER }, act.sound("player/throw") },
            events = {
                on("onprojectilecollide", act.sound("props/hook_catch")),
                on("onprojectilecancel", to("gone")),
                on(names.on_pull_arrived, to("gone")),
            },
            end_transitions = { to("gone") },
        },
        { name = "gone", anim = "idle", on_enter = { { Type = "retire" } } },
    },
}
