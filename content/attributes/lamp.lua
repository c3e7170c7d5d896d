-- A lamp that lights a cone beneath it until a dart breaks it.
dofile("lib/prop_types.lua").fixture("lamp")
tags = "lamp"

lighting = {
    lights = {
        { emittype = 2, offset = { 0, -4 }, direction = { 0, -520 }, arcangle = 76, colour = { 255, 205, 130, 255 } },
    },
}
combat = { maxhealth = 1, canbeaimtagged = true, turnsonhit = false, aimtargetnoiseradius = 420 }
viz.collisionsymbols = { "shade" }
