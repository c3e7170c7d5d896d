-- A jointed human figure for rigs, posed by where its hands and feet are:  local figure = dofile("lib/figure.lua")
--
-- The figure faces +x and stands on y = 0. A pose may give:
--   hip, foot, far_foot    points
--   hand, far_hand         points, measured from the shoulder
--   lean, nod              degrees forward, of the torso and of the head upon it
--   toe, far_toe           degrees by which a foot points down
--   trail                  degrees by which a scarf or coat tail is lifted behind
--   alpha, upside_down
-- What it leaves out is taken from the figure's `rest` pose.
local figure = { fps = 30 }

local RIM_WIDTH = 1.4
local BARE = { root = true, hip = true, chest = true, hand = true }

--- A copy of the pose with some changes.
function figure.with(pose, changes)
    local result = {}
    for key, value in pairs(pose) do result[key] = value end
    for key, value in pairs(changes) do result[key] = value end
    return result
end

local function blend(from, to, t)
    if type(from) == "number" then return from + (to - from) * t end
    if type(from) ~= "table" then return from end
    local result = {}
    for key, value in pairs(from) do result[key] = blend(value, to[key], t) end
    return result
end

--- Where a hand or foot is at a phase (0 to 1) of its step: planted and moving back, then lifted and swung forward.
function figure.step(phase, stride, lift, planted)
    phase, planted = phase % 1, planted or 0.5
    if phase < planted then return stride * (0.5 - phase / planted), 0 end
    local swing = (phase - planted) / (1 - planted)
    return -stride * 0.5 * math.cos(swing * math.pi), lift * math.sin(swing * math.pi)
end

function figure.wave(phase) return math.sin(phase * 2 * math.pi) end

--- A walk or a run, as a cycle. `pose` carries the upper body, whose arms swing by `arms`.
function figure.gait(pose, gait)
    return function(phase)
        local function leg(at)
            local x, y = figure.step(at, gait.stride, gait.lift, gait.planted)
            return { x, y + 4 }, y * 1.6
        end
        local function arm(hand, swing)
            return { hand[1] + swing * gait.arms, hand[2] + swing * swing * gait.arms / 4 }
        end

        local moved = figure.with(pose, {})
        moved.foot, moved.toe = leg(phase)
        moved.far_foot, moved.far_toe = leg(phase + 0.5)
        moved.hand = arm(pose.hand, figure.wave(phase - 0.25))
        moved.far_hand = arm(pose.far_hand, figure.wave(phase + 0.25))
        moved.hip = { pose.hip[1], pose.hip[2] + gait.bob * figure.wave(2 * phase - 0.25) }
        moved.trail = (pose.trail or 0) + 9 * figure.wave(2 * phase)
        return moved
    end
end

-- The angles from straight down at which two bones of one length reach a point; `side` is where the joint bends to.
local function reach(x, y, bone, side)
    local bend = math.deg(math.acos(math.min(math.sqrt(x * x + y * y) / (2 * bone), 1))) * side
    return math.deg(math.atan2(x, -y)) + bend, -2 * bend
end

-- The joints, back to front. The far limbs are shaded, and every part but the bare joints has a rim.
local function joints_of(size)
    local shade = { 0.68, 0.68, 0.74 }
    local joints = {
        { name = "root" },
        { name = "hip", parent = "root" },
        { name = "far_arm", sprite = "arm", parent = "torso", at = { 0, size.shoulder }, tint = shade },
        { name = "far_forearm", sprite = "forearm", parent = "far_arm", at = { 0, -size.arm }, tint = shade },
        { name = "far_thigh", sprite = "thigh", parent = "hip", tint = shade },
        { name = "far_shin", sprite = "shin", parent = "far_thigh", at = { 0, -size.leg }, tint = shade },
        { name = "far_foot", sprite = "foot", parent = "far_shin", at = { 0, -size.leg }, tint = shade },
        { name = "thigh", parent = "hip" },
        { name = "shin", parent = "thigh", at = { 0, -size.leg } },
        { name = "foot", parent = "shin", at = { 0, -size.leg } },
        { name = "trail", parent = "torso", at = size.trail_at },
        { name = "torso", parent = "hip" },
        { name = "chest", parent = "torso", at = { 0, size.shoulder - 8 } },
        { name = "head", parent = "torso", at = { 0, size.neck } },
        { name = "near_arm", parent = "torso", at = { 0, size.shoulder } },
        { name = "near_forearm", parent = "near_arm", at = { 0, -size.arm } },
        { name = "hand", parent = "near_forearm", at = { 0, -size.arm } },
    }

    -- All the rims lie behind all the parts, so that the figure has one outline.
    for _, joint in ipairs({ unpack(joints) }) do
        if not BARE[joint.name] then
            local rim = (joint.sprite or joint.name) .. "_rim"
            table.insert(joints, 1, { name = joint.name .. "_rim", sprite = rim, parent = joint.name })
        end
    end
    return joints
end

-- The key of one frame: where the hip is, and the angle of every joint that puts the hands and feet where the pose
-- has them.
local function key_of(pose, size)
    local key = {
        root = { scale = { 1, pose.upside_down and -1 or 1 }, alpha = pose.alpha },
        hip = { move = { pose.hip[1], pose.hip[2] - size.radius } },
        torso = -pose.lean,
        head = -pose.nod,
        trail = pose.lean - pose.trail,
    }
    for _, side in ipairs({ "", "far_" }) do
        local foot, hand = pose[side .. "foot"], pose[side .. "hand"]
        local thigh, shin = reach(foot[1] - pose.hip[1], foot[2] - pose.hip[2], size.leg, 1)
        key[side .. "thigh"], key[side .. "shin"] = thigh, shin
        key[side .. "foot"] = -thigh - shin - pose[side .. "toe"]

        local arm, forearm = reach(hand[1], hand[2], size.arm, -1)
        local prefix = side == "" and "near_" or side
        key[prefix .. "arm"], key[prefix .. "forearm"] = arm + pose.lean, forearm
    end
    return key
end

--- Makes a figure from its measures: `radius` (of the item's body, whose centre is the rig's origin), `leg` and `arm`
--- (the length of each of their two bones), `shoulder` and `neck` (above the hip), `trail_at` and `rest`.
--- It is drawn with the parts thigh, shin, foot, torso, head, trail, arm, forearm, near_arm and near_forearm.
function figure.new(size)
    local self = {}
    self.joints = joints_of(size)

    local rest = figure.with({ lean = 0, nod = 0, toe = 0, far_toe = 0, trail = 0, alpha = 1 }, size.rest)

    local function label(name, seconds, loop, pose_at)
        local frames, keys = math.max(math.floor(seconds * figure.fps + 0.5), 1), {}
        for frame = 0, frames - 1 do
            local pose = figure.with(rest, pose_at(frame / (loop and frames or math.max(frames - 1, 1))))
            keys[frame + 1] = key_of(pose, size)
        end
        return { name = name, frames = frames, loop = loop, keys = keys }
    end

    --- A looping label, from a function that gives the pose at each phase from 0 to 1.
    function self.cycle(name, seconds, pose_at) return label(name, seconds, true, pose_at) end

    --- A label that eases through evenly spaced poses.
    function self.move(name, seconds, ...)
        local poses = { ... }
        return label(name, seconds, false, function(progress)
            local place = progress * (#poses - 1)
            local index = math.floor(place) + 1
            local t = place % 1
            return blend(figure.with(rest, poses[index]), figure.with(rest, poses[index + 1] or poses[index]),
                         t * t * (3 - 2 * t))
        end)
    end

    function self.still(name, pose) return self.move(name, 0, pose) end

    return self
end

--- Declares the sprites of one part: the SVG as it is, and its rim.
function figure.part(name, box, svg, rim)
    local outline = ('<g stroke="%s" stroke-width="%g" stroke-linejoin="round">%s</g>'):format(rim, 2 * RIM_WIDTH, svg)
    sprite{ name = name, box = box, svg = svg }
    sprite{ name = name .. "_rim", box = { box[1] - 1, box[2] - 1, box[3] + 1, box[4] + 1 }, svg = outline }
end

function figure.shape(path, fill) return ('<path d="%s" fill="%s"/>'):format(path, fill) end

--- SVG for a bone that hangs from the origin and tapers from one half width to the other.
function figure.limb(length, top, bottom, fill)
    return figure.shape(("M%g 0 A%g %g 0 0 0 %g 0 L%g %g A%g %g 0 0 0 %g %g Z"):format(
        -top, top, top, top, bottom, -length, bottom, bottom, -bottom, -length), fill)
end

return figure
