-- Carries a lamp 64 in front of it and 300 above its foot.
dofile("lib/prop_types.lua").fixture("lamp_post", "still")
