-- Marks a swing point of the level, on which the player can perch.
dofile("lib/prop_types.lua").fixture("grapple_point", "still")
