-- One length of a zip line or hand line, 128 long, about its centre.
dofile("lib/prop_types.lua").fixture("cable", "still")
