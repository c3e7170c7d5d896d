-- The eye bolt at each end of a cable. The player jumps for a line whose end hangs within his reach.
dofile("lib/prop_types.lua").fixture("cable_end", "still")
tags = "cable_end"
