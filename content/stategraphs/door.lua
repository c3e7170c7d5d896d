-- The player opens and shuts a door; a guard opens it as he comes, and it shuts behind him.
local act = dofile("lib/actions.lua")
local graph = dofile("lib/states.lua")
local is = dofile("lib/conditions.lua")
local to, on = graph.to, graph.on

local bar = { Type = "setbrush", action = 1, size = { 16, 160 }, offset = { 0, 80 }, tags = "noclimb" }
local unbar = { Type = "setbrush", action = 2 }
local creak, thud = act.sound("props/door_open"), act.sound("props/door_shut")

local function within(distance, condition) return is.near({ 0, 80 }, { 2 * distance, 160 }, condition) end
local guard_comes = within(130, is.all(is.tagged("attributes", "guard"), is.no(is.tagged("state", "dead"))))
local doorway_clear = is.no(within(40, is.tagged("attributes", "character")))

StateGraph = {
    name = "door",
    States = {
        {
            name = "idle", anim = "shut", tags = "canbeused", on_enter = { bar }, on_exit = { unbar },
            events = { on("onused", to("open", nil, creak)) },
            transitions = { to("held_open", guard_comes, creak) },
        },
        {
            name = "open", anim = "open", tags = "canbeused", start = true,
            events = { on("onused", to("idle", doorway_clear, thud)) },
        },
        {
            name = "held_open", anim = "open", duration = 1, startstate = "open",
            end_transitions = { to("idle", is.all(is.no(guard_comes), doorway_clear), thud) },
        },
    },
}
