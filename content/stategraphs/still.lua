-- For whatever is only there to be seen.
StateGraph = { name = "still", States = { { name = "idle", anim = "idle" } } }
