-- A curtained alcove. No guard notices a player in it, unless he watched him go in.
dofile("lib/prop_types.lua").fixture("hiding_place")
tags = "hidingspot"

-- Within the player's own reach: from where he stands against the curtain, or a step short of it.
usable = { canbeused = true, usableeffectoffset = { 0, 150 } }
