-- A curtained alcove. No guard notices a player in it, unless he watched him go in.
dofile("lib/prop_types.lua").fixture("hiding_place")
tags = "hidingspot"

usable = { canbeused = true, usedistance = 80, usableeffectoffset = { 0, 150 } }
