StateGraph = {
    name = "moving_platform",
    States = { { name = "idle", anim = "idle", on_enter = { { Type = "setbrush", action = 0, size = { 192, 0 } } } } },
}
