-- The counting house: up the scaffold in the dark, over the doorman by the zip line, in by the vent, past the clerk
-- and out of the strongroom with the paymaster's ledger.
local dusk = dofile("lib/dusk.lua")
local place = dofile("lib/props.lua")
local script = dofile("lib/level_script.lua")
local is = dofile("lib/conditions.lua")

local WIDTH, HEIGHT = 5600, 1700
local STREET, SCAFFOLD, HOUSE, CEILING = 500, 1012, 720, 1120
-- The zip line hangs low over the scaffold, where any jump from under it catches it, and clears the lip at its end.
local CABLE = { 1680, SCAFFOLD + 145 }

local function block(left, right, bottom, top, keys)
    keys = keys or {}
    keys.rect = { left, bottom, right - left, top - bottom }
    solid(keys)
end

local function smooth() return { side_tags = "noclimb" } end

level{ max = { WIDTH, HEIGHT } }
block(0, WIDTH, 0, STREET)
block(0, 120, STREET, HEIGHT, smooth())
dusk.windows(0, 120, STREET, HEIGHT)
block(WIDTH - 120, WIDTH, STREET, HEIGHT, smooth())
checkpoint{ initial = true, Name = "start", SpawnLocation = { 400, STREET + 30 }, FaceRight = true }
-- The level's name, once: a restore does not run the level's actions again.
actions{ { Type = "uititleaction", text1 = "#level_countinghouse", duration = 3, fadetime = 1 } }

-- The quay: the doorman keeps the street, and the lamp shows him the foot of the scaffold until a dart puts it out.
dusk.wall(120, 2300, STREET, 150)
dusk.house(560, 600, STREET, 320)
place.commentary_point{ commentary = "countinghouse_quay", at = { 250, STREET }, title = "#commentary_design",
                        text = "#commentary_countinghouse_quay" }
place.street_lamp{ name = "quay_lamp", at = { 1336, STREET } }
-- What the lamp is for, read from the dark well short of its light, where a dart thrown at it reaches it; and once,
-- on the way there, the same as a tip.
script.hint("lamp", { 820, STREET + 215 })
actions{ { Type = "spawnregiontrigger", Region = { Type = 2, Position = { 600, STREET }, Size = { 100, 300 } },
           TriggerCount = 1,
           EnterActions = { { Type = "uitipaction", text = "#tip_countinghouse_lamp", duration = 6 } } } }
place.guard{ name = "doorman", at = { 2000, STREET }, facing = "left" }

place.ladder{ at = { 1500, STREET }, height = SCAFFOLD - STREET }
script.hint("ladder", { 1740, STREET + 300 })
-- The lip at the scaffold's end keeps whoever walks or hops along it from dropping in front of the doorman.
block(1540, 1760, SCAFFOLD - 32, SCAFFOLD, smooth())
block(1744, 1760, SCAFFOLD, SCAFFOLD + 24, smooth())
dusk.girder({ 1560, STREET }, { 1560, SCAFFOLD - 32 })
dusk.girder({ 1740, STREET }, { 1740, SCAFFOLD - 32 })
place.zip_line{ from = CABLE, to = { 2920, HOUSE + 180 } }
dusk.rod({ 1680, SCAFFOLD }, { 1680, CABLE[2] + 15 })
script.hint("cable", { 1660, SCAFFOLD + 330 })
dusk.rod({ 2920, HOUSE }, { 2920, HOUSE + 195 })

-- The counting house: its roof, the vent, the hall where the clerk walks, and the strongroom.
block(2300, WIDTH - 120, STREET, HOUSE, smooth())
dusk.windows(2300, WIDTH - 120, STREET, HOUSE)
place.scroll{ unlock = "scroll_tally", at = { 2480, HOUSE } }
place.checkpoint{ name = "roof", at = { 3060, HOUSE } }
-- Near the vent's far mouth, so that a death in the hall costs little more than the wait for the clerk.
place.checkpoint{ name = "vent", at = { 3440, HOUSE } }
block(3200, 3600, HOUSE + 64, CEILING, smooth())
block(3200, WIDTH - 120, CEILING, HEIGHT, { side_tags = "noclimb", bottom_tags = "climbable" })
dusk.windows(3200, WIDTH - 120, CEILING + 60, HEIGHT)
dusk.duct(3200, 3600, HOUSE)
dusk.hall(3600, WIDTH - 120, HOUSE, CEILING - HOUSE)
place.vent{ from = { 3200, HOUSE }, to = { 3600, HOUSE } }

place.commentary_point{ commentary = "countinghouse_hall", at = { 3680, HOUSE }, title = "#commentary_design",
                        text = "#commentary_countinghouse_hall" }
place.hiding_place{ at = { 3960, HOUSE } }
script.hint("clerk", { 3960, HOUSE + 330 })
place.lamp{ at = { 4260, CEILING - 24 } }
-- He stops a while at each end of his round, and longest by the vent, with his back to the curtain: the moment to go
-- on to the door.
place.guard{ name = "clerk", at = { 4520, HOUSE }, facing = "left", patrol = { 4520, 3760 }, pauses = { 5, 7 } }

block(4880, 4920, HOUSE + 160, CEILING)
place.door{ at = { 4900, HOUSE } }
place.objective{ name = "ledger", at = { 5150, HOUSE }, description = "#objective_ledger" }
place.exit{ at = { 5360, HOUSE } }

-- The counting house's seal: the back gate reached with the doorman and the clerk both on their feet.
local function alive(name)
    return { type = 9, lnode = { type = 27, Tag = name }, rnode = { type = 16, val = 1 } }
end
actions{ { Type = "spawnobjective", name = "mercy", description = "#objective_mercy", optional = true, icon = "mercy",
           active = true, visible = true } }
local taken = is.no(is.any_left("objective"))
local spared = is.all(taken, alive("doorman"), alive("clerk"))

-- The counting house ends the campaign, so its way out ends the level with the credits' code rather than the gate's
-- plain finish. The step across begins a little before the gate's own threshold, so it always comes first.
local CAMPAIGN_OVER = 2
local function when(condition, ...)
    return { Type = "conditionblock", elements = { { condition = condition, actions = { ... } } } }
end
actions{ { Type = "spawnregiontrigger", Region = { Type = 2, Position = { 5290, HOUSE }, Size = { 120, 160 } },
           TriggerCount = -1, EnterActions = {
               when(spared, { Type = "updateobjective", name = "mercy", action = "complete" }),
               when(taken, { Type = "setgameover", result = CAMPAIGN_OVER }),
           } } }

dusk.paint(WIDTH)

script.ambience("ambience/wind", { 0, 0, WIDTH, HEIGHT })
script.ambience("ambience/machines", { 3200, HOUSE, 400, 64 }, "duct")
script.ambience("ambience/wind", { 3600, HOUSE, WIDTH - 3720, CEILING - HOUSE }, "hall")
script.music{ calm = "calm", suspicion = "suspicion", alarm = "alarm" }
script.at_every_start{ { Type = "togglefow", val = true, desaturation = 0.35 } }
-- The doorman and the clerk are struck or passed by, the lamp put out with a thrown dart, the vent and the door used.
script.buttons{ a = "#button_jump", b = "#button_use", x = "#button_strike", y = "#button_throw" }
script.finish()
