-- A guard on foot, who patrols, investigates, chases, shoots and searches.
type = "ai"
tags = { "character", "guard" }

local DARK_SIGHT = 170 -- How far he sees in the dark: close by.

soundgroups = { "guard" }

stategraph = { statefile = "guard" }
viz = { sources = { "guard" }, collisionsymbols = { "head", "torso", "thigh", "shin" } }

physics = { radius = 24, height = 96, groundfriction = 12 }
-- Where the HUD puts his health bar, from his body's position.
hud = { healthoffset = { 0, 120 } }

combat = {
    maxhealth = 100, canbestealthkilled = true, turnsonhit = false,
    aimtargetoffset = { 0, 48 }, aimbasepos = { 0, 64 }, killtargetoffset = { 0, 136 },
}

-- For being seized, and dragged when dead.
grapple = { canbegrappled = true, grapplenode = "grip" }
usable = { canbeused = true, usableeffectoffset = { 0, 36 } }

lighting = { canbelit = true }
fogofwar = { shadowduration = 2, shadowcolour = { 255, 255, 255, 110 } }

ai = {
    bgraph = "guard",

    -- The long cone finds only what is lit; the short one works in the dark, and is the one drawn: what a player sees
    -- of a guard's sight is how close he may come in the dark. Behind him, only one who walks into him is noticed, so
    -- that a player may strike from right at his back.
    proxrange = 30,
    visioncones = {
        { offset = { 0, 96 }, range = 640, rotation = -0.15, angle = 0.7, oneways = "ignore" },
        { offset = { 0, 96 }, range = DARK_SIGHT, rotation = -0.3, angle = 1, oneways = "ignore", isrendered = true,
          nightvision = true },
    },
    -- Once he has seen someone, and for gathering his squad: in the dark, no further than his short cone.
    lineofsightrange = 1000,
    lineofsightrangeunlit = DARK_SIGHT,

    -- Added to the radius of each noise: he hears what its ring reaches, and little more.
    hearingrange = 20,
    interestmarkereffect = "interest_mark",

    attackrange = 520,

    canjoinsquad = true,
    squadmergeradius = 300,

    pathcaps = { canuseoneway = true, stopdistance = 24, runningstopdistance = 48 },
}
