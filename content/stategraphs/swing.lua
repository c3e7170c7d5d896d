local act = dofile("lib/actions.lua")
local graph = dofile("lib/states.lua")
local is = dofile("lib/conditions.lua")
local to = graph.to

local AIM_AT_PLAYER = 1
local on_rope = is.tagged("state", "on_rope")

StateGraph = {
    name = "swing",
    States = {
        {
            name = "idle", anim = "idle",
            transitions = { to("in_use", is.all(is.player(on_rope), is.near({ 0, -200 }, { 680, 400 }, on_rope))) },
        },
        {
            name = "in_use", anim = "idle",
            on_enter = { { Type = "setaimtarget", action = AIM_AT_PLAYER }, act.set("aimfx", true) },
            on_exit = { act.set("aimfx", false) },
            transitions = { to("idle", is.no(is.player(on_rope))) },
        },
    },
}
