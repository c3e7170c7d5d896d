-- The foundry: along a street, over the roofs, through the workshop where the seal is kept, and out by the cranes.
local dusk = dofile("lib/dusk.lua")
local place = dofile("lib/props.lua")
local script = dofile("lib/level_script.lua")
local is = dofile("lib/conditions.lua")

local WIDTH, HEIGHT = 11600, 2100
local STREET, GATEHOUSE, TOWER, ROOFS, CEILING, LOFT = 500, 920, 1240, 940, 1340, 1400

local function block(left, right, bottom, top, keys)
    keys = keys or {}
    keys.rect = { left, bottom, right - left, top - bottom }
    solid(keys)
end

local function building(left, right, top, keys)
    block(left, right, STREET, top, keys)
    dusk.windows(left, right, STREET, top)
end

local function smooth() return { side_tags = "noclimb" } end

level{ max = { WIDTH, HEIGHT } }
block(0, WIDTH, 0, STREET)
building(0, 120, HEIGHT, smooth())
building(WIDTH - 120, WIDTH, HEIGHT, smooth())
checkpoint{ initial = true, Name = "start", SpawnLocation = { 400, STREET + 30 }, FaceRight = true }

-- The street: keep out of the light, and let the watchman go by.
dusk.wall(120, 2500, STREET, 150)
dusk.house(1130, 620, STREET, 340)
dusk.house(2080, 420, STREET, 300)
block(760, 880, STREET, STREET + 90)
place.hiding_place{ at = { 1220, STREET } }
place.street_lamp{ name = "street_lamp", at = { 1460, STREET } }
-- He keeps his post a while before his first round, time to reach the doorway; and he stands longest at the far end
-- of his beat, with his back to the rest of the street.
place.guard{ name = "watchman", at = { 2000, STREET }, facing = "left", patrol = { 2000, 1000 }, pauses = { 10, 6 } }
script.hint("move", { 430, STREET + 290 })
script.hint("hide", { 960, STREET + 330 })
script.hint("climb", { 2290, STREET + 130 })
-- Drawn back, so that the watchman is seen coming from the far end of his beat.
script.camera_zone("street", { 600, STREET, 1700, 900 })
-- Past the watchman's beat: a death on the climb to the tower does not replay the street.
place.checkpoint{ name = "gatehouse", at = { 2400, STREET } }
place.commentary_point{ commentary = "foundry_street", at = { 250, STREET }, title = "#commentary_design",
                        text = "#commentary_foundry_street" }
place.scroll{ unlock = "scroll_founder", at = { 1700, STREET } }

-- A few steps in, the map: its notice stays until the map is opened. A player who has the map already is told
-- nothing; for him the check stays unmet to the level's end.
actions{ { Type = "spawnregiontrigger", Region = { Type = 2, Position = { 560, STREET }, Size = { 80, 300 } },
           TriggerCount = 1, EnterActions = {
               { Type = "spawntrigger", TriggerCount = 1,
                 Condition = is.no({ type = "isunlocked", unlock = "map_hint" }), Actions = {
                     { Type = "unlockitem", unlock = "map_hint" },
                     { Type = "showacquiredunlock", unlock = "map_hint", title = "#unlock_map_hint",
                       text = "#unlock_map_hint_description", forcemap = true },
                 } },
           } } }

-- The roofs: a wall, a ladder, a zip line over the yard and a swing over the alley.
building(2500, 2940, GATEHOUSE)
building(2940, 3300, TOWER, smooth())
place.ladder{ at = { 2900, GATEHOUSE }, height = TOWER - GATEHOUSE }
place.checkpoint{ name = "tower", at = { 3060, TOWER } }
place.scroll{ unlock = "scroll_ledger", at = { 2700, GATEHOUSE } }
place.zip_line{ from = { 3180, TOWER + 260 }, to = { 4420, ROOFS + 180 } }
script.hint("wire", { 3060, TOWER + 420 })
-- A jump that falls short of the wire lands on a roof out of the yard's light, with a ladder back up to the tower.
building(3300, 3560, TOWER - 256)
place.ladder{ at = { 3330, TOWER - 256 }, height = 256 }
dusk.rod({ 3180, TOWER }, { 3180, TOWER + 275 })
dusk.rod({ 4420, ROOFS }, { 4420, ROOFS + 195 })

dusk.house(3300, 940, STREET, 330)
place.street_lamp{ at = { 3700, STREET } }
place.guard{ name = "yardman", at = { 3600, STREET }, patrol = { 3600, 4050 } }

building(4240, 5000, ROOFS)
dusk.wall(5000, 5760, STREET, 150)
place.swing{ at = { 5380, ROOFS + 400 } }
-- The crane's hook: grappled to from the roof's edge, and jumped from to the workshop's roof.
place.grapple_point{ at = { 5500, ROOFS + 400 } }
-- Whoever lets go too late drops into the alley: a lamp shows him the wall that climbs back to the swing.
place.street_lamp{ at = { 5130, STREET }, facing = "left" }
script.hint("climb_back", { 5260, STREET + 330 })
dusk.girder({ 5900, ROOFS }, { 5900, ROOFS + 500 })
dusk.girder({ 6060, ROOFS + 420 }, { 5320, ROOFS + 420 })
script.hint("hook", { 4780, ROOFS + 290 })
script.camera_zone("roofs", { 3240, ROOFS, 2700, 900 })

-- The workshop: in by the vent, past the steam, and over or through its two guards.
-- Its end wall climbs, so that whoever falls short of the roof from the hook climbs up from the alley.
block(5740, 5760, STREET, ROOFS)
building(5760, 9300, ROOFS, smooth())
block(6200, 6600, ROOFS + 64, CEILING, smooth())
block(6200, 9040, CEILING, HEIGHT, { side_tags = "noclimb", bottom_tags = "climbable" })
dusk.windows(6200, 9040, CEILING + 60, HEIGHT)
dusk.duct(6200, 6600, ROOFS)
dusk.hall(6600, 9040, ROOFS, CEILING - ROOFS)
place.vent{ from = { 6200, ROOFS }, to = { 6600, ROOFS } }
place.checkpoint{ name = "workshop", at = { 6720, ROOFS } }
place.steam_jet{ name = "steam", at = { 6960, ROOFS } }
place.checkpoint{ name = "inner_door", at = { 7110, ROOFS } }
script.hint("steam", { 6900, ROOFS + 250 })
-- Well short of the steam, so that taking it does not walk him into the jet.
place.scroll{ unlock = "scroll_furnace", at = { 6790, ROOFS } }
place.commentary_point{ commentary = "foundry_workshop", at = { 6650, ROOFS }, title = "#commentary_design",
                        text = "#commentary_foundry_workshop" }

for _, x in ipairs({ 7200, 9020 }) do
    block(x - 20, x + 20, ROOFS + 160, CEILING)
    place.door{ at = { x, ROOFS } }
end
place.lamp{ at = { 7640, CEILING - 24 } }
place.guard{ name = "sentry", at = { 7700, ROOFS } }
block(7960, 8080, ROOFS, ROOFS + 140)
-- The way round both guards: from the shelf in the dark by the door, along the ceiling to the seal. It lets a body be
-- dragged beneath it.
dusk.girder({ 7250, ROOFS + 140 }, { 7370, ROOFS + 140 })
platform{ from = { 7250, ROOFS + 140 }, to = { 7370, ROOFS + 140 } }
place.lamp{ at = { 8400, CEILING - 24 } }
-- He looks longest towards the gate, with his back to the sentry's post and to the seal's.
place.guard{ name = "keeper", at = { 8560, ROOFS }, facing = "left", patrol = { 8560, 7800 }, pauses = { 6, 2 } }
place.objective{ name = "seal", at = { 8850, ROOFS }, description = "#objective_seal" }
script.hint("ceiling", { 7300, ROOFS + 270 })
script.hint("takedown", { 7640, ROOFS + 385 })
script.hint("throw", { 7760, ROOFS + 200 })
-- Between the doors, clear of their checkpoints.
script.camera_zone("workshop", { 7220, ROOFS, 1800, CEILING - ROOFS })

-- The cranes: a hoist, a cable and two perches up to the gate. Whoever falls climbs back by the ladder.
place.ladder{ at = { 9340, STREET }, height = ROOFS - STREET }
dusk.wall(9300, 11000, STREET, 150)
-- It waits two seconds at each end, time to step on and to jump for the cable.
place.moving_platform{ name = "hoist", from = { 9480, ROOFS }, to = { 9900, ROOFS }, seconds = 2.5, pause = 4 }
place.hand_line{ from = { 9860, ROOFS + 270 }, to = { 10360, ROOFS + 270 } }
building(10280, 10480, ROOFS, smooth())
place.grapple_point{ at = { 10640, ROOFS + 380 } }
place.grapple_point{ at = { 11060, LOFT + 130 } }
dusk.girder({ 10380, ROOFS }, { 10380, LOFT + 240 })
dusk.girder({ 9800, LOFT + 160 }, { 11140, LOFT + 160 })
dusk.rod({ 9860, ROOFS + 270 }, { 9860, LOFT + 150 })
dusk.rod({ 10640, ROOFS + 390 }, { 10640, LOFT + 150 })
building(11000, WIDTH - 120, LOFT, smooth())
place.exit{ at = { 11330, LOFT } }
script.camera_zone("cranes", { 9040, ROOFS, WIDTH - 9040, HEIGHT - ROOFS })

-- The foundry's seal: the open gate reached with nobody watching. It counts towards the profile's stats too.
actions{ { Type = "spawnobjective", name = "ghost", description = "#objective_ghost", optional = true, icon = "ghost",
           active = true, visible = true } }
local unseen = is.all(is.no(is.any_left("objective")), is.player(is.set("issafe")))
actions{ { Type = "spawnregiontrigger", Region = { Type = 2, Position = { 11280, LOFT }, Size = { 100, 160 } },
           TriggerCount = -1, EnterActions = { { Type = "conditionblock", elements = { { condition = unseen, actions = {
               { Type = "updateobjective", name = "ghost", action = "complete" },
               { Type = "incrementprofilecounteraction", counter = "unseenexits", target = 0 },
           } } } } } } }
-- Read from the workshop's door: whoever walks off the hoist's end drops into the yard, a long way round.
script.hint("hoist", { 9520, ROOFS + 330 })
-- Read from the tower, past the end of the cable.
script.hint("grapple", { 10740, ROOFS + 190 })

dusk.paint(WIDTH)

script.ambience("ambience/wind", { 0, 0, WIDTH, HEIGHT })
script.ambience("ambience/machines", { 6200, ROOFS, 400, 64 }, "duct")
script.ambience("ambience/machines", { 6600, ROOFS, 2420, CEILING - ROOFS }, "hall")
script.music{ calm = "calm", suspicion = "suspicion", alarm = "alarm" }
local function fog(on) return { Type = "togglefow", val = on, desaturation = 0.35 } end
script.at_every_start{ fog(true) }

-- The button map says what the face buttons do here, from the first start on, and not from the opening, which plays
-- only on a fresh start.
script.buttons{ a = "#button_jump", b = "#button_use", x = "#button_strike", y = "#button_throw" }
script.weather("embers", WIDTH, ROOFS)

-- The opening shows the seal, and then the thief.
script.on_event("opening_begins", { { Type = "disablecontrol" }, { Type = "PushCamera", id = "seal" }, fog(false),
                                    script.words("title", { 8620, CEILING + 62 }) })
script.on_event("opening_ends", { { Type = "disablecontrol", disable = false }, fog(true),
                                  { Type = "PopCamera", id = "seal", useease = true, ease_predefined = "cut" },
                                  { Type = "uishowcontrolleraction", show = true, duration = 5, text = "#hint_pad",
                                    buttons = { "lstick", "a", "rt" } } })
actions{ { Type = "playcinematic", Name = "opening", CanSkip = true } }
script.finish()
