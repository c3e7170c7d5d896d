-- The flap over the mouth of a vent, 64 high.
dofile("lib/prop_types.lua").fixture("grate", "still")
