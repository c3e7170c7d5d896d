-- What an objective is shown on.
dofile("lib/prop_types.lua").fixture("pedestal", "still")
