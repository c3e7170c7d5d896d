-- The eye bolt at each end of a cable.
dofile("lib/prop_types.lua").fixture("cable_end", "still")
