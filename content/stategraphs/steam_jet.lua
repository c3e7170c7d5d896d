local act = dofile("lib/actions.lua")
local graph = dofile("lib/states.lua")
local to = graph.to

local scald = act.harm({ -26, 0, 26, 230 }, { damage = 45, unnoticeable = true },
                       { hitperiod = 0.5, fullhits = 100, maxhitspervictim = 100 })

StateGraph = {
    name = "steam_jet",
    States = {
        { name = "idle", anim = "idle", duration = 1.4, end_transitions = { to("warn") } },
        {
            name = "warn", anim = "warn", playmode = "loop", duration = 0.6,
            on_enter = { act.sound("props/steam_hiss") },
            end_transitions = { to("blast") },
        },
        {
            name = "blast", anim = "blast", playmode = "loop", duration = 1.2, tags = "scalding",
            on_enter = { scald, act.sound("props/steam_blast") },
            end_transitions = { to("idle") },
        },
    },
}
