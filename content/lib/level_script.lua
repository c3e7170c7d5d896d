-- What a level does, as `props.lua` is what it holds:  local script = dofile("lib/level_script.lua")
--
-- An area is { x, y, width, height }. Call script.finish last.
local script = {}
local caller = dofile("lib/caller.lua")
local arguments = caller.arguments

local FOR_EVER = -1
local every_start = {}

local function region(area) return { Type = 2, Position = { area[1], area[2] }, Size = { area[3], area[4] } } end

local function name_hash(name)
    local hash = 0
    for i = 1, #name do hash = (hash * 65599 + name:lower():byte(i)) % 2 ^ 32 end
    return hash < 2 ^ 31 and hash or hash - 2 ^ 32
end

local function effect_at(name, at, tags)
    return { Type = "spawnFX", fx = name, Tags = tags, offset = at, visibleinfow = true, ignorefacing = true }
end

--- Runs the actions when the level starts and again after each restore, which forgets effects, fog and static lights.
function script.at_every_start(list)
    arguments("at_every_start", { "list", "actions", list })
    for _, action in ipairs(list) do table.insert(every_start, action) end
end

--- Runs the actions whenever a cinematic or "sendsimevent" sends this event.
function script.on_event(name, list)
    arguments("on_event", { "name", "text", name }, { "list", "actions", list })
    actions{ { Type = "spawntrigger", TriggerEvent = name_hash(name), TriggerCount = FOR_EVER, Actions = list,
               Condition = { type = 18, val = true } } }
end

--- An action that shows one of the texts of fx/words.fx.lua.
function script.words(name, at)
    arguments("words", { "name", "text", name }, { "at", "position", at })
    return effect_at("words", at, name)
end

--- Writes the text "hint_NAME" of the string table in the air. The name must be one of those in lib/hints.lua.
function script.hint(name, at)
    arguments("hint", { "name", "text", name }, { "at", "position", at })
    caller.one_of("hint", "'name' (argument 1) must be the name of a hint", name, dofile("lib/hints.lua"))
    script.at_every_start{ script.words("hint_" .. name, at) }
end

--- { a, b, x, y }: the words of the HUD's button map, the texts of the face buttons and of the keys that follow them.
--- A new screen starts with none, so they are set at every start, a resumed one too.
function script.buttons(words)
    arguments("buttons", { "words", "table", words })
    local function set(name, text) return { Type = "uiupdatelabelaction", action = "set", name = name, text = text } end
    script.at_every_start{ set("abutton", words.a), set("bbutton", words.b), set("xbutton", words.x),
                           set("ybutton", words.y) }
end

--- Repeats a looping effect along the level at this height.
function script.weather(effect, width, y)
    arguments("weather", { "effect", "text", effect }, { "width", "number", width }, { "y", "number", y })
    for x = 600, width, 1200 do script.at_every_start{ effect_at(effect, { x, y }) } end
end

--- Uses a camera of levels/NAME/cameras.lua while the player is in the area. Keep checkpoints out of it.
function script.camera_zone(id, area)
    arguments("camera_zone", false, { "area", "area", area })
    actions{ { Type = "spawnregiontrigger", Region = region(area), TriggerCount = FOR_EVER,
               EnterActions = { { Type = "PushCamera", id = id } }, ExitActions = { { Type = "PopCamera", id = id } } } }
end

--- What is heard in the area. One with a reverb is indoors, and drowns the others.
function script.ambience(sound, area, reverb)
    arguments("ambience", { "sound", "text", sound }, { "area", "area", area })
    actions{ { Type = "spawnambientregion", region = region(area), setsound = true, sound = sound, setreverb = true,
               reverb = reverb or "Default", priority = reverb and 1 or 0 } }
end

--- { calm, suspicion, alarm }: the cue for each mood of the guards.
function script.music(cues)
    arguments("music", { "cues", "table", cues })
    local function play(cue) return { { Type = "playmusic", action = "playactive", music = cue } } end
    action_map{ name = "on_calm", actions = play(cues.calm) }
    action_map{ name = "on_suspicion", actions = play(cues.suspicion) }
    action_map{ name = "on_alarm", actions = play(cues.alarm) }
    script.at_every_start(play(cues.calm))
end

function script.finish()
    action_map{ name = "on_every_start", actions = every_start }
    item{ type = "stagehand", at = { 0, 0 } }
end

return script
