-- Shorthands for actions:  local act = dofile("lib/actions.lua")
local act = {}

local function speed(how, x, y) return { Type = "setspeed", action = how, speed = { x, y or 0 } } end

-- Speeds are in units a second, and x is the way that the item faces.
function act.launch(x, y) return speed(0, x, y) end
function act.pace(along_ground) return speed(1, along_ground) end
function act.boost(x, y) return speed(5, x, y) end -- Adds to the speed across, and replaces the speed up.
function act.shimmy(along_line) return speed(7, along_line) end
function act.thrust(x) return { Type = "setthrust", thrust = { x, 0 } } end
act.halt = speed(3, 0)
act.skid = speed(4, 0)
act.leap_as_planned = speed(6, 0)
act.turn = { Type = "togglebool", var = "facing" }

function act.set(value, to) return { Type = "setbool", var = value, val = to } end

function act.sound(name) return { Type = "playsound", action = "playsound", sound = name } end

-- The caption is the text of the same name in the string table, with "_" for "/". It also shows over his head.
function act.say(line)
    local text = line:gsub("/", "_")
    local speak = { Type = "playsound", action = "playspeech", sound = line,
                    caption = { { caption = "#" .. text, duration = 2.5 } } }
    local hush = { Type = "despawnFX", FX = "words", despawn = true }
    local write = { Type = "spawnFX", fx = "words", Tags = text, offset = { 0, 150 }, follow = true, inheritlayer = false,
                    ignorexform = true, visibleinfow = true }
    return { Type = "conditionblock", elements = { { actions = { speak, hush, write } } } }
end

function act.effect(name, offset) return { Type = "spawnFX", fx = name, offset = offset } end

-- Three actions: a prop taken in hand sounds, sparkles and is gone.
function act.taken() return act.sound("props/pickup"), act.effect("sparkle", { 0, 84 }), { Type = "retire" } end

-- Two actions: a noise that guards within the radius come to look into, and the ring that shows how far it carries.
function act.noise(radius, priority)
    return { Type = "addinterestsource", sense = "sound", source = "noise", radius = radius, priority = priority or 1,
             ttl = 0.1 },
           { Type = "spawnFX", fx = "noise_ring", radius = radius, defaultradius = 100, ignorexform = true }
end

-- Hurts the living in a box of the item's own space (left, bottom, right, top) for as long as this state lasts.
function act.harm(box, hit, rules)
    local region = {
        Type = "spawnAR", ignoremeta = true, ignorecollision = true, onlyhitdeadpeople = false, fulldamage = hit,
        offset = { box[1], box[2] }, size = { box[3] - box[1], box[4] - box[2] },
    }
    for key, value in pairs(rules or {}) do region[key] = value end
    return region
end

-- Runs the level's `action_map` of this name, if it has one.
function act.tell_level(name) return { Type = "docommonaction", name = name, levelactions = true } end

return act
