-- Every sound of the game, as recipes for the synthesiser.

categories = { "fx", "fx/ambience", "voice", "voice/mutter", "voice/shout", "music", "HUD" }
musicparameters = { "intensity" }
reverbs = {
    Default = { gain = 0 },
    hall = { gain = 0.3, decay = 1.8, brightness = 0.6 },
    duct = { gain = 0.4, decay = 0.5, brightness = 0.9, density = 0.2 },
}

-- The ranges match the player's "sound" attributes.
local kPlaced = { pan = { -1, 1 }, distance = { 0, 100 }, filter = { 0, 100 } }
local kFaded = { volume = { 0, 1 } }

-- The pitch this many semitones above the A at 220 Hz.
local function key(semitones) return 220 * 2 ^ (semitones / 12) end

local function tone(wave, pitch, gain, at, seconds)
    return { wave = wave, pitch = pitch, gain = gain, at = at, seconds = seconds }
end
local function hiss(lowpass, gain, at, seconds)
    return { wave = "noise", lowpass = lowpass, gain = gain, at = at, seconds = seconds }
end
local function swell(note, attack)
    note.attack = attack
    return note
end
local function thud(pitch, gain, at) return tone("sine", { pitch, pitch / 2 }, gain, at, 0.12) end
local function click(pitch, at) return tone("square", pitch, 0.12, at, 0.025) end

local function placed(seconds, ...) return { seconds = seconds, notes = { ... }, parameters = kPlaced } end

local function chime(seconds, ...)
    local event = { seconds = seconds, notes = {} }
    for index, semitones in ipairs { ... } do
        event.notes[index] = tone("triangle", key(semitones), 0.22, (index - 1) * 0.09)
    end
    return event
end

-- Wordless speech: one syllable for each { from, to } of pitch.
local function grunt(category, ...)
    local event = placed(0.2 * select("#", ...) + 0.05)
    for index, pitch in ipairs { ... } do
        event.notes[index] = { wave = "saw", pitch = pitch, lowpass = { 1400, 500 }, gain = 0.6,
                               at = (index - 1) * 0.2, seconds = 0.22, attack = 0.03, release = 0.1 }
    end
    event.category = category
    return event
end

-- Two long swells that overlap, so that the loop has no seam.
local function bed(lowpass, gain, hum)
    local event = { seconds = 6, loop = true, fadeout = 1, category = "fx/ambience", parameters = kFaded, notes = {} }
    for _, at in ipairs { 0, 3 } do
        table.insert(event.notes, { wave = "noise", lowpass = lowpass, gain = gain, at = at, seconds = 6, attack = 3,
                                    release = 2 })
        table.insert(event.notes, hum and { pitch = hum, gain = 0.03, at = at, seconds = 6, attack = 3, release = 2 })
    end
    return event
end

groups = {
    player = {
        step = placed(0.08, hiss(700, 0.25)),
        run_step = placed(0.12, hiss(1200, 0.5), thud(130, 0.3)),
        jump = placed(0.18, swell(hiss({ 500, 2500 }, 0.3), 0.05)),
        land = placed(0.16, hiss(600, 0.5), thud(100, 0.5)),
        zip = placed(0.35, tone("saw", { 300, 1400 }, 0.08), swell(hiss({ 1500, 6000 }, 0.2), 0.1)),
        swing = placed(0.5, swell(hiss({ 1500, 400 }, 0.6), 0.25)),
        reel = placed(0.25, click(900, 0), click(950, 0.07), click(1000, 0.14)),
        hide = placed(0.3, swell(hiss({ 1500, 400 }, 0.4), 0.08)),
        throw = placed(0.16, swell(hiss({ 5000, 1500 }, 0.35), 0.03)),
        takedown = placed(0.4, hiss({ 3000, 500 }, 0.5, 0, 0.15), thud(120, 0.7, 0.1), thud(80, 0.6, 0.25)),
        hurt = placed(0.25, tone("triangle", { 330, 190 }, 0.4), hiss(2000, 0.4, 0, 0.08)),
        die = placed(1.2, tone("triangle", { 260, 55 }, 0.45), thud(80, 0.6, 0.5)),
    },
    guard = {
        step = placed(0.13, hiss(900, 0.35), thud(95, 0.35)),
        cock = placed(0.2, click(1300, 0), click(800, 0.11)),
        shot = placed(0.6, hiss({ 7000, 300 }, 0.9), thud(160, 0.7)),
        hurt = grunt("fx", { 170, 100 }),
        fall = placed(0.35, hiss(500, 0.7), thud(85, 0.6), thud(70, 0.4, 0.15)),
        suspicious = grunt("voice/mutter", { 105, 165 }),
        calm = grunt("voice/mutter", { 125, 115 }, { 110, 85 }),
        spotted = grunt("voice/shout", { 190, 230 }, { 240, 170 }),
        body = grunt("voice/shout", { 150, 210 }, { 160, 150 }, { 220, 140 }),
    },
    props = {
        lamp_break = placed(0.5, hiss({ 9000, 3000 }, 0.5), tone("sine", 3100, 0.15), tone("sine", 4370, 0.12, 0.06)),
        door_open = placed(0.45, click(500, 0), swell(tone("saw", { 140, 210 }, 0.06, 0.05), 0.15)),
        door_shut = placed(0.25, thud(110, 0.7), click(450, 0.04)),
        steam_hiss = placed(0.8, swell(hiss({ 3000, 8000 }, 0.2), 0.4)),
        steam_blast = placed(1.3, hiss({ 8000, 2500 }, 0.55)),
        dart_hit = placed(0.1, click(1800, 0), thud(300, 0.2)),
        hook_catch = placed(0.3, click(2100, 0), tone("sine", 1570, 0.15)),
        rattle = placed(0.6, click(700, 0), click(1100, 0.09), click(650, 0.2), click(1000, 0.28), click(750, 0.42)),
        checkpoint = chime(0.9, 7, 12),
        pickup = chime(1, 12, 15, 19),
        exit = chime(1.8, 0, 7, 12, 16, 19),
    },
    ambience = { wind = bed(350, 0.6), machines = bed(160, 0.7, 55) },

    -- Loaded at start-up.
    ["tovak/HUD"] = {
        objective = chime(0.7, 12, 19),
        -- The scrolls' narrations, and the silence of one not yet found.
        NoScroll = { seconds = 0.6, notes = { tone("sine", key(-12), 0.1, 0, 0.5) } },
        Scroll_Founder = { seconds = 2.4, notes = { tone("triangle", key(0), 0.16, 0, 0.8),
                                                    tone("triangle", key(3), 0.16, 0.8, 0.8),
                                                    tone("triangle", key(7), 0.16, 1.6, 0.8) } },
        Scroll_Furnace = { seconds = 2.4, notes = { tone("triangle", key(-2), 0.16, 0, 0.8),
                                                    tone("triangle", key(2), 0.16, 0.8, 0.8),
                                                    tone("triangle", key(5), 0.16, 1.6, 0.8) } },
        Scroll_Ledger = { seconds = 2.4, notes = { tone("triangle", key(-5), 0.16, 0, 0.8),
                                                   tone("triangle", key(0), 0.16, 0.8, 0.8),
                                                   tone("triangle", key(3), 0.16, 1.6, 0.8) } },
        Scroll_Tally = { seconds = 2.4, notes = { tone("triangle", key(-7), 0.16, 0, 0.8),
                                                  tone("triangle", key(-3), 0.16, 0.8, 0.8),
                                                  tone("triangle", key(0), 0.16, 1.6, 0.8) } },
    },
    ["tovak/GUI"] = {
        select = chime(0.25, 19),
        navigate = { seconds = 0.05, notes = { click(1500, 0) } },
        buttonclick = chime(0.2, 19, 24),
        buttonclick_back = chime(0.2, 24, 19),
        navigate_fail = { seconds = 0.08, notes = { click(400, 0), click(300, 0.04) } },
        dialog_open = chime(0.3, 12, 19),
        dialog_ok = chime(0.25, 19, 24, 31),
        dialog_ok_only = chime(0.2, 24),
        submenu_back = chime(0.2, 19, 12),
        inventory_activate = chime(0.15, 12, 19),
        inventory_deactivate = chime(0.15, 19, 12),
        inventory_select = chime(0.12, 24),
        inventory_empty = { seconds = 0.06, notes = { click(300, 0) } },
        bonus_score = chime(0.3, 19, 24, 28),
        penalty_score = chime(0.3, 12, 7),
        map_open = chime(0.35, 7, 12, 14),
        tip_in = chime(0.2, 14, 19),
        tip_out = chime(0.2, 19, 14),
        pause_open = chime(0.3, 7, 12),
        objective_new = chime(0.4, 12, 16, 19),
        objective_update = chime(0.25, 16, 19),
        objective_complete = chime(0.5, 12, 19, 24, 28),
        objective_fail = chime(0.5, 12, 8, 5),
    },
    ["tovak/MUSIC"] = { sting = chime(1.5, 0, 1, 6) },
    ["tovak/Ambience/Amb_shop"] = { room = bed(200, 0.4) },
}
groups["tovak/HUD"].objective.category = "HUD"
for _, name in ipairs { "Scroll_Founder", "Scroll_Furnace", "Scroll_Ledger", "Scroll_Tally" } do
    groups["tovak/HUD"][name].category = "voice"
end
groups["tovak/HUD"].NoScroll.category = "HUD"
for _, event in pairs(groups["tovak/GUI"]) do event.category = "HUD" end
groups["tovak/MUSIC"].sting.category = "music"

-- The shop and the loadout.
for name, sound in pairs {
    shop_enter = chime(0.4, 7, 12, 19), shop_locked = { seconds = 0.08, notes = { click(350, 0), click(250, 0.04) } },
    shop_purchase = chime(0.25, 12, 19), shop_purchase_confirmed = chime(0.5, 12, 19, 24, 31),
    loadout_equip = chime(0.25, 19, 26), loadout_skip = chime(0.2, 14), loadout_back = chime(0.2, 26, 19),
    loadout_locked = { seconds = 0.1, notes = { click(300, 0), click(220, 0.05) } },
} do
    sound.category = "HUD"
    groups["tovak/GUI"][name] = sound
end
-- The equipment logs that the shop and the loadout play: a few words of the quartermaster.
local function words(...)
    local event = { seconds = 0.25 * select("#", ...) + 0.1, category = "voice", notes = {} }
    for index, pitch in ipairs { ... } do
        event.notes[index] = tone("saw", pitch, 0.12, (index - 1) * 0.25, 0.22)
    end
    return event
end
groups["tovak/EquipmentLogs"] = { Dart = words(140, 170), Noisemaker = words(120, 150, 160), Shadow = words(110, 100),
                                   Clerk = words(130, 115, 125) }

-- Four bars over the same bass; the more alarmed the guards, the more steps to a bar.
local function tune(seconds, steps, wave, drum)
    local cue = { seconds = seconds, volume = 0.5, fadeout = 1, notes = {} }
    local bar, figure = seconds / 4, { 0, 7, 12, 15, 7, 14, 12, 7 }
    for index, root in ipairs { 0, -4, -7, -5 } do
        local start = (index - 1) * bar
        table.insert(cue.notes, swell(tone("triangle", key(root - 12), 0.3, start, bar * 1.5), bar / 4))
        for step = 0, steps - 1 do
            local note = tone(wave, key(root + figure[step % 8 + 1]), 0.14, start + step * bar / steps, 2 * bar / steps)
            note.lowpass = 1500
            table.insert(cue.notes, note)
            if drum and step % 2 == 0 then table.insert(cue.notes, thud(90, drum, note.at)) end
        end
    end
    return cue
end

cues = { calm = tune(16, 3, "sine"), suspicion = tune(12, 6, "triangle", 0.25), alarm = tune(6.4, 8, "saw", 0.5) }

-- The front end's music: the calm tune, looping under the menus.
groups["tovak/MUSIC"].Frontend = tune(16, 3, "sine")
groups["tovak/MUSIC"].Frontend.loop = true
groups["tovak/MUSIC"].Frontend.category = "music"

-- The scrolls and commentary browsers' music: the calm tune, slower.
groups["tovak/MUSIC"].Scroll = tune(20, 2, "sine")
groups["tovak/MUSIC"].Scroll.loop = true
groups["tovak/MUSIC"].Scroll.category = "music"
-- Under the credits: the calm cue's bass, slower, on a loop.
groups["tovak/MUSIC"].Credits = tune(20, 2, "sine")
groups["tovak/MUSIC"].Credits.loop = true
groups["tovak/MUSIC"].Credits.category = "music"

-- The results' count-up: a tick for each enemy and row, a chord for the total, a coin for each honour.
for name, sound in pairs {
    postgame_goon_step = { seconds = 0.06, notes = { click(900, 0) } }, postgame_tally_step = chime(0.2, 19, 24),
    postgame_tally_total = chime(0.6, 12, 19, 24, 28), postgame_honour_step = chime(0.25, 28, 31),
    postgame_honour_total = chime(0.7, 19, 24, 28, 31), postgame_skip = chime(0.15, 24),
} do
    sound.category = "HUD"
    groups["tovak/GUI"][name] = sound
end
