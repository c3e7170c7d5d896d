-- A guard on foot, who patrols, investigates, chases and searches.
type = "ai"
tags = { "character", "guard" }

stategraph = { statefile = "guard" }

physics = { radius = 24, height = 96, groundfriction = 12 }

combat = { maxhealth = 100, aimtargetoffset = { 0, 48 }, aimbasepos = { 0, 64 } }

lighting = { canbelit = true }

ai = {
    bgraph = "guard",

    proxrange = 64,
    visioncones = {
        { offset = { 0, 96 }, range = 640, rotation = -0.15, angle = 0.7, oneways = "ignore", isrendered = true },
    },
    -- Once he has seen someone, and for gathering his squad.
    lineofsightrange = 1000,
    lineofsightrangeunlit = 1000,

    canjoinsquad = true,
    squadmergeradius = 300,

    pathcaps = { canuseoneway = true, stopdistance = 24, runningstopdistance = 48 },
}
