-- A lamp that lights a cone beneath it until a dart breaks it.
dofile("lib/prop_types.lua").fixture("lamp")
tags = "lamp"

local STOPPED_BY_WALLS = 2

local function cone(gives_away, alpha)
    return {
        emittype = STOPPED_BY_WALLS, offset = { 0, -4 }, direction = { 0, -520 }, arcangle = 76,
        visiblelight = gives_away, colour = { 255, 205, 130, alpha },
    }
end

-- The first shows only on scenery that has a palette. The second is the same beam in the air.
lighting = { lights = { cone(true, 255), cone(false, 230) } }
combat = { maxhealth = 1, canbeaimtagged = true, turnsonhit = false, aimtargetnoiseradius = 420 }
viz.collisionsymbols = { "shade" }
