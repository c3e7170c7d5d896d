-- One line for each thing that a level can hold:  local place = dofile("lib/props.lua")
--
-- A point is { x, y }, on the floor for whatever stands. Each line may also give the item a `name`.
local place = {}
local caller = dofile("lib/caller.lua")
local need, check = caller.need, caller.check

local BEHIND, IN_FRONT = -20, 20 -- Of the characters.
local LADDER_SECTION, CABLE_LENGTH, VENT_HEIGHT = 64, 128, 64
local HANDS, BODY = 62, 30 -- The height of the player's hands above his centre, and of that above his feet.
local ZIP_OVERHANG = 48 -- More than his body's radius.

local function put(type, at, keys)
    local declaration = { type = type, at = at, depth = BEHIND }
    for key, value in pairs(keys or {}) do declaration[key] = value end
    item(declaration)
end

local function raised(point, height) return { point[1], point[2] + height } end

for _, type in ipairs({ "lamp", "door", "hiding_place", "steam_jet", "exit" }) do
    --- { at }. A lamp's point is its bulb.
    place[type] = function(t)
        need(t, type, "at")
        check(t, type, { at = "position" })
        put(type, t.at, { name = t.name })
    end
end

--- { at, facing = "left", patrol = { x, x, ... }, pause = seconds at each, pauses = { seconds at each in turn },
--- state = a state of his state graph to start in }. Without a patrol he keeps his post.
function place.guard(t)
    need(t, "guard", "at")
    check(t, "guard", { at = "position", patrol = "numbers", pause = "number", pauses = "numbers", state = "text" })
    local waypoints = {}
    for i, x in ipairs(t.patrol or {}) do
        local pause = t.pauses and t.pauses[i] or t.pause or 2
        waypoints[i] = { position = { x, t.at[2] + 24 }, pausetime = pause, placeonground = true }
    end
    put("guard", raised(t.at, 24),
        { name = t.name, facing = t.facing, waypoints = waypoints, depth = -1, state = t.state })
end

--- { at, facing }: a post, with its lamp 64 to the side that it faces.
function place.street_lamp(t)
    need(t, "street_lamp", "at")
    check(t, "street_lamp", { at = "position", facing = "side" })
    put("lamp_post", t.at, { facing = t.facing })
    put("lamp", { t.at[1] + (t.facing == "left" and -64 or 64), t.at[2] + 300 }, { name = t.name })
end

--- { at, height }: with a small one-way floor at its top. A multiple of 64 looks best.
function place.ladder(t)
    need(t, "ladder", "at", "height")
    check(t, "ladder", { at = "position", height = "number" })
    local x, top = t.at[1], t.at[2] + t.height
    shimmy{ from = raised(t.at, BODY + HANDS + 2), to = { x, top + HANDS - 10 } }
    platform{ from = { x - 40, top }, to = { x + 40, top } }
    for y = top, t.at[2] + 1, -LADDER_SECTION do put("ladder", { x, y - LADDER_SECTION / 2 }) end
end

-- `overhang` runs the line that far on past its `from`, unseen, so that a jump straight up beside the pole takes it.
local function cable(t, helper, tags, overhang)
    need(t, helper, "from", "to")
    check(t, helper, { from = "position", to = "position" })
    local dx, dy = t.to[1] - t.from[1], t.to[2] - t.from[2]
    local length = math.sqrt(dx * dx + dy * dy)
    local back = (overhang or 0) / length
    shimmy{ from = { t.from[1] - dx * back, t.from[2] - dy * back }, to = t.to, tags = tags }
    for start = 0, length - 1, CABLE_LENGTH do
        local along = (math.min(start, length - CABLE_LENGTH) + CABLE_LENGTH / 2) / length
        put("cable", { t.from[1] + dx * along, t.from[2] + dy * along }, { rotation = math.atan2(dy, dx) })
    end
    put("cable_end", t.from, { depth = BEHIND + 1 })
    put("cable_end", t.to, { depth = BEHIND + 1 })
end

--- { from, to }: a line to hang from and shimmy along.
function place.hand_line(t)
    cable(t, "hand_line")
end

--- { from, to }: a line that carries him from its upper end, `from`, to its lower end. Any jump beside `from` takes it
--- while `from` is at most 300 above the floor (the reach of a full jump).
function place.zip_line(t)
    cable(t, "zip_line", "zipline", ZIP_OVERHANG)
end

--- { at }: he swings from it when he jumps towards it, and it is 45 degrees above him and within 440.
function place.swing(t)
    need(t, "swing", "at")
    check(t, "swing", { at = "position" })
    platform{ from = { t.at[1] - 32, t.at[2] }, to = { t.at[1] + 32, t.at[2] }, tags = "swing" }
    put("swing", t.at, { name = t.name })
end

--- { at }: he grapples to it from within 720, and perches on it.
function place.grapple_point(t)
    need(t, "grapple_point", "at")
    check(t, "grapple_point", { at = "position" })
    swing_point{ at = t.at }
    put("grapple_point", t.at)
end

--- { from, to }: grates, which stop sight and guards, for a passage 64 high with these left and right mouths.
function place.vent(t)
    need(t, "vent", "from", "to")
    check(t, "vent", { from = "position", to = "position" })
    local inset = BODY + 6 -- Room to climb in.
    local left, right = { t.from[1] + inset, t.from[2] }, { t.to[1] - inset, t.to[2] }
    edges{ left, raised(left, VENT_HEIGHT), tags = { "vent_door", "noclimb" } }
    edges{ raised(right, VENT_HEIGHT), right, tags = { "vent_door", "noclimb" } }
    put("grate", left, { depth = IN_FRONT })
    put("grate", right, { depth = IN_FRONT, facing = "left" })
end

--- { from, to, seconds = for one way, pause = seconds at each end }
function place.moving_platform(t)
    need(t, "moving_platform", "from", "to")
    check(t, "moving_platform", { from = "position", to = "position", seconds = "number", pause = "number" })
    local seconds, wait = t.seconds or 3, (t.pause or 1) / 2
    local path = {
        duration = seconds + 2 * wait, looptype = 2,
        position = { { time = wait, val = t.from }, { time = wait + seconds, val = t.to } },
    }
    put("moving_platform", t.from, { name = t.name, motionpath = path })
end

--- { name, at, and any key of `checkpoint` }: reached anywhere within 64 to the side and 320 above.
function place.checkpoint(t)
    need(t, "checkpoint", "at")
    check(t, "checkpoint", { at = "position" })
    local at, name = t.at, t.name
    local declaration = {
        Name = name, SpawnLocation = raised(at, BODY),
        Region = { Type = 2, Position = { at[1] - 64, at[2] }, Size = { 128, 320 } },
    }
    for key, value in pairs(t) do declaration[key] = value end
    declaration.at, declaration.name = nil, nil
    checkpoint(declaration)
    put("checkpoint_marker", at, { name = name })
end

--- { name, at, description = "#text", actions = what else happens when it is taken }
function place.objective(t)
    need(t, "objective", "at")
    check(t, "objective", { at = "position", actions = "actions" })
    actions{ { Type = "spawnobjective", name = t.name, description = t.description, active = true, visible = true } }
    local taken = { { Type = "updateobjective", name = t.name, action = "complete" }, unpack(t.actions or {}) }
    put("pedestal", t.at)
    put("objective", t.at, { name = t.name, UsedActions = taken, depth = BEHIND + 1 })
end

--- { unlock, at }: a scroll that, once taken, unlocks `unlock` (an entry of the scrolls in unlockables.lua).
function place.scroll(t)
    need(t, "scroll", "unlock", "at")
    check(t, "scroll", { unlock = "text", at = "position" })
    put("scroll", t.at, { name = t.unlock, UsedActions = { { Type = "unlockitem", unlock = t.unlock } } })
end

--- { commentary, at, title = "#text", text = "#text" }: shows an entry of commentary.lua when used. It is tagged
--- "commentary": the player's commentary switch shows and hides it.
function place.commentary_point(t)
    need(t, "commentary_point", "at")
    check(t, "commentary_point", { at = "position" })
    local show = { Type = "showcommentary", commentary = t.commentary, title = t.title, text = t.text }
    put("commentary_point", t.at, { name = t.commentary, tags = "commentary", UsedActions = { show } })
end

-- A checkpoint's keys go on to the checkpoint, whose loader knows them.
for helper, run in pairs(place) do
    if helper ~= "checkpoint" then place[helper] = caller.heard(helper, run) end
end

return place
