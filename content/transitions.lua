-- How guards weigh and perform each kind of move, and how the navigation graph is generated.

-- A move is begun `actiondistance` before its start; without one the guard just keeps walking. Weights stay near 1,
-- the weight of the search's estimate, so that it finds a way in few steps.
Transitions = {
    { type = "followseg", weight = 1 },
    { type = "followstairs", weight = 1.2, actiondistance = 64, followafteraction = true },
    { type = "followwall", weight = 3, actiondistance = 48, followafteraction = true },
    { type = "followceiling", weight = 3, actiondistance = 48, followafteraction = true },
    { type = "followvent", weight = 3, actiondistance = 64, followafteraction = true },
    { type = "overhang", weight = 3, actiondistance = 48, followafteraction = true },
    { type = "switchbridgeside", weight = 3, actiondistance = 24 },
    { type = "fall", weight = 2, actiondistance = 16, mustbefacing = true, followafteraction = true },
    { type = "jump", weight = 4, actiondistance = 20, followafteraction = true },
    { type = "onewayjumpup", weight = 4, actiondistance = 24 },
    { type = "onewayjumpdown", weight = 2, actiondistance = 24 },
    { type = "swingpointjump", weight = 4, actiondistance = 32, mustbefacing = true },
}

GenerationParams = {
    minjumpspeed = 400,
    maxjumpspeed = 1700,
    defaultjumpspeed = 800,
    maxjumpdistance = 640,
    jumpdistancethreshold = 48,
    jumpcalciteration = 1 / 60,
    maxonewaydistance = 256,
    maxwalljumptests = 3,
    walljumpminoffset = 48,
    walljumpmaxoffset = 160,
    swingpointjumpspeed = 900,
    swingpointjumpangle = math.rad(45),
}
