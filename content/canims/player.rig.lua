-- The player's skeleton and moves. His parts are drawn by player_lit and player_unlit.
local figure = dofile("lib/figure.lua")
local with, wave, step = figure.with, figure.wave, figure.step

fps = figure.fps

local stand = {
    hip = { -3, 50 }, lean = 14, nod = -10, trail = 14,
    hand = { 7, -35 }, far_hand = { -6, -36 }, foot = { -16, 4 }, far_foot = { 15, 4 },
}
local body = figure.new{ radius = 30, leg = 27, arm = 21, shoulder = 31, neck = 38, trail_at = { -6, 37 },
                         rest = stand }
local cycle, move, still = body.cycle, body.move, body.still

-- A guard whom the player holds is pinned to the grip.
table.insert(body.joints, { name = "grip", at = { 54, -5 }, material = 0 })

local squat = { hip = { -10, 26 }, lean = 48, nod = -36, hand = { 12, -36 }, far_hand = { -4, -28 }, trail = 50 }
local tuck = {
    hip = { -6, 36 }, lean = 28, nod = -22, trail = 30, toe = 50, far_toe = 30,
    hand = { -26, -20 }, far_hand = { 26, -8 }, foot = { -22, 4 }, far_foot = { 12, 14 },
}
local spring = with(tuck, { hip = { -2, 48 }, lean = 12, foot = { -16, -2 }, far_hand = { 22, 18 }, trail = 10 })
local strike = { hip = { 8, 52 }, lean = 10, hand = { 34, 10 }, far_hand = { 36, 0 }, far_foot = { 28, 4 } }
local haul = { hip = { -14, 40 }, lean = 42, nod = -24, hand = { 16, -30 }, far_hand = { 20, -28 } }
local hang = {
    hip = { 0, 22 }, lean = 0, nod = -8, toe = 55, far_toe = 45,
    hand = { -6, 39 }, far_hand = { 10, 38 }, foot = { -6, -28 }, far_foot = { 4, -22 },
}
local lying = {
    hip = { 0, 8 }, lean = -88, nod = 6, trail = 88, toe = -70, far_toe = -50,
    hand = { 36, -4 }, far_hand = { -30, -3 }, foot = { 52, 5 }, far_foot = { 42, 4 },
}

local function crawl(phase)
    local function limb(at, x, y)
        local ahead, lift = step(at, 30, 6)
        return { x + ahead, y + lift }
    end
    return {
        hip = { -16, 26 + wave(2 * phase) }, lean = 80, nod = -58, trail = 84, toe = 70, far_toe = 70,
        hand = limb(phase, 14, -27), far_hand = limb(phase + 0.5, 14, -27),
        foot = limb(phase + 0.5, -44, 12), far_foot = limb(phase, -44, 12),
    }
end

local function under_ceiling(phase) return with(crawl(phase), { upside_down = true, trail = 150 }) end

-- Hand over hand up something that is `x` in front of the body's centre.
local function climb(x)
    return function(phase)
        local function limb(at, ahead, y)
            local up, lift = step(at, 30, 7)
            return { ahead - lift, y + up }
        end
        return {
            hip = { x - 27, 22 }, lean = 12, nod = -28, trail = 10 + 6 * wave(phase), toe = -25, far_toe = -25,
            hand = limb(phase, 18, 16), far_hand = limb(phase + 0.5, 18, 16),
            foot = limb(phase + 0.5, x - 8, -6), far_foot = limb(phase, x - 8, -6),
        }
    end
end
local up_wall, up_ladder = climb(30), climb(14)

local function backwards(pose_at) return function(phase) return pose_at(1 - phase) end end
local dragging = figure.gait(haul, { stride = 36, lift = 7, bob = 1, arms = 0 })

rig{
    joints = body.joints,
    labels = {
        cycle("idle", 2, function(phase)
            return { hip = { -3, 50 + wave(phase) }, lean = 14 - wave(phase), trail = 16 + 7 * wave(phase + 0.2) }
        end),
        cycle("walk", 0.6, figure.gait(
            { hip = { -2, 43 }, lean = 30, nod = -24, hand = { 8, -27 }, far_hand = { 8, -27 }, trail = 48 },
            { stride = 66, lift = 13, bob = 2, arms = 14 })),
        cycle("run", 0.467, figure.gait(
            { hip = { 6, 46 }, lean = 38, nod = -28, hand = { 0, -24 }, far_hand = { 0, -24 }, trail = 86 },
            { stride = 76, lift = 30, bob = 3, arms = 27, planted = 0.32 })),
        move("jump", 0.3, spring, tuck),
        move("fall", 0.4, tuck, with(tuck, {
            hip = { -4, 46 }, lean = 12, nod = 6, trail = 150, hand = { -30, 8 }, far_hand = { 30, 10 },
            foot = { -14, 2 }, far_foot = { 12, 6 },
        })),
        move("land", 0.2, squat, stand),
        still("crouch", crawl(0.25)),
        cycle("crawl", 0.467, crawl),

        still("wall", up_wall(0)),
        cycle("wall_up", 0.333, up_wall),
        cycle("wall_down", 0.333, backwards(up_wall)),
        move("mantle", 0.2,
            with(squat, { hip = { -24, 2 }, foot = { -12, -34 }, far_foot = { -8, -14 }, hand = { 12, -18 } }),
            with(squat, { foot = { -18, 6 } })),
        still("ceiling", under_ceiling(0.25)),
        cycle("ceiling_crawl", 0.4, under_ceiling),
        still("ladder", up_ladder(0)),
        cycle("ladder_up", 0.333, up_ladder),
        cycle("ladder_down", 0.333, backwards(up_ladder)),

        cycle("hang", 2, function(phase) return with(hang, { foot = { -6 + 3 * wave(phase), -28 } }) end),
        cycle("shimmy", 0.5, function(phase)
            local function hand(at)
                local ahead, lift = step(at, 36, 8)
                return { ahead, 38 - lift }
            end
            return with(hang, {
                hand = hand(phase), far_hand = hand(phase + 0.5), trail = 25,
                foot = { -8 + 10 * wave(phase), -26 }, far_foot = { -2 - 10 * wave(phase), -22 },
            })
        end),
        cycle("zip", 0.2, function(phase)
            return with(hang, {
                hip = { 8, 23 }, lean = -14, trail = 92 + 8 * wave(phase), toe = 10, far_toe = 0,
                hand = { 0, 39 }, far_hand = { 3, 39 }, foot = { 44, -4 }, far_foot = { 40, 6 },
            })
        end),
        still("swing", with(hang, {
            hip = { -4, 14 }, trail = 70, hand = { 5, 24 }, far_hand = { 5, 38 }, foot = { 24, -24 },
            far_foot = { 22, -12 },
        })),
        still("pulled", with(spring, { hand = { 22, 34 }, far_hand = { -20, -24 }, trail = 30 })),
        cycle("perch", 2, function(phase) return with(squat, { trail = 30 + 10 * wave(phase) }) end),

        move("throw", 0.267, { hand = { -22, 22 }, lean = 0 }, { hand = { 41, 6 }, lean = 28, far_hand = { -26, -18 } },
             stand),
        move("use", 0.267, stand, { hand = { 38, -10 }, lean = 24 }, stand),
        move("hide", 0.2, stand, with(squat, { alpha = 0.45 })),
        move("takedown", 0.6, stand, strike, with(strike, { lean = -4, hand = { 26, 10 } }), haul),
        still("hold", haul),
        cycle("drag", 0.533, backwards(dragging)),
        cycle("shove", 0.533, dragging),

        move("hurt", 0.267, { hip = { -10, 48 }, lean = -22, nod = -20, hand = { 28, -4 }, far_hand = { 20, 14 } },
             stand),
        move("die", 0.6,
            { hip = { -6, 48 }, lean = -24, nod = -24, hand = { 28, 0 }, far_hand = { 20, 16 } },
            { hip = { -8, 22 }, lean = -40, nod = 20, hand = { 30, -6 }, foot = { 22, 4 }, far_foot = { 30, 4 } },
            lying),
    },
}
