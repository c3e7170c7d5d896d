-- Unseen. Runs the level's action map "on_every_start" when the level starts, and after each restore.
physics = { fixed = true, collides = false }
stategraph = { statefile = "stagehand" }
