-- The player: a thief who is seen only in the light and heard only when he hurries.
local is = dofile("lib/conditions.lua")
local pad = dofile("lib/controls.lua")

local LINE, ARC = 1, 2
local HANDS = { 0, 62 } -- Where a line runs while he hangs from it.

type = "player"
tags = { "character", "player" }
-- Where the HUD puts his breath bar, from his body's position.
hud = { healthoffset = { 0, 110 } }

soundgroups = { "player", "props" }
sound = { filterfmodrange = 100, filterdistance = 5000, volumefmodrange = 100, volumedistance = 1500,
          maxpathfindnodes = 200 }

stategraph = { statefile = "player" }
viz = {
    sources = { "player" },
    skins = { { lit = "player_lit", unlit = "player_unlit" } },
    collisionsymbols = { "head", "torso", "thigh", "shin" },
}

physics = { radius = 30, height = 70, heightsymbol = "head", groundfriction = 14, groundbouncepercent = 0 }
playercontroller = { aircontrolspeed = 320 }

combat = {
    maxhealth = 100, healthregen = true, healthregenrate = 20, healthregendelay = 3, turnsonhit = false,
    consumeshot = true, aimtargetsymbol = "chest", aimbasepos = { 0, 24 },
}

lighting = { canbelit = true, lightsymbols = { "chest" } }
fogofwar = { revealradius = 1400 }

stealth = {
    canhide = true,
    canstealthkill = true,
    killtargeteffect = "takedown_mark",
    shadowclr = { 255, 255, 255, 90 },
    groundkills = {
        {
            name = "from_behind", tags = { "on_foot" }, maxdistance = 200, maxsegheight = 32,
            asattacker = is.no(is.set("stealthkillvictimfacingme")),
            asvictim = is.no(is.set("onwall")),
        },
    },
}

usable = { canbeuser = true, usedistance = 110, usableeffect = "use_mark", usableeffectmouseover = "use_mark" }
grapple = { grapplenode = "grip" }

acrobatics = {
    canshimmyvert = true, canshimmyhoriz = true, shimmyoffset = HANDS, shimmygraboffset = HANDS,
    shimmycondition = is.any(pad.up, is.tagged("state", "seeks_ladder")),
    ziplinespeed = 1000,
    swingoffset = { 0, -30 }, -- He perches with his feet on the point.
    grappleropeeffect = "rope", grappleropebone = { name = "hand" },
}

swinging = { maxdistance = 440, mindistance = 100, damping = 0.15, maxswingspeed = 1400, groundtag = "swing" }

inventory = {
    consumables = {
        { name = "hook", slot = "hook", cooldown = 0.3, infiniteammo = true, canbeselected = false },
        { name = "noisemaker", slot = "down", cooldown = 1.5, infiniteammo = true, autoselect = true,
          displayname = "#unlock_noisemaker", displaydesc = "#unlock_noisemaker_description" },
        { name = "dart", slot = "up", cooldown = 0.4, infiniteammo = true, autoselect = true,
          displayname = "#unlock_dart", displaydesc = "#unlock_dart_description" },
    },
}

targeting = {
    aimingsimspeed = 0.3, aimingslowdowntime = 0.1, aimingspeeduptime = 0.1,
    aimingsnapdistance = 90, autoaimsnapdistance = 220, perchpointignoredistance = 120,
    grenadeaimingeffect = "aim_line", targetedswingpointeffect = "grapple_mark",
    projectiles = {
        {
            consumable = "dart", projectile = "dart", tags = "dart", targetmode = LINE, speed = 1800,
            aimdistance = 900, defaultaim = 0.35, cantagitems = true, cantagcollision = true, maxtargets = 1,
        },
        {
            consumable = "noisemaker", projectile = "noisemaker", tags = "noisemaker", targetmode = ARC,
            speed = 1100, defaultaim = 0.5, defaultwallaim = 2.6, cantagcollision = true, maxtargets = 1,
        },
        {
            consumable = "hook", projectile = "hook", tags = "hook", targetmode = LINE, speed = 3000,
            aimdistance = 720, defaultaim = 0.7, cantagswingpoints = true, alwaysaiming = true, maxtargets = 1,
        },
    },
}
