-- A scroll to be read: taken by hand, it unlocks its entry of the scrolls for good.
dofile("lib/prop_types.lua").fixture("scroll", "objective")

usable = { canbeused = true, usableeffectoffset = { 0, 90 } }
