-- A guard: a greatcoat, a peaked cap, a glint of visor and a pistol.
local figure = dofile("lib/figure.lua")
local with, wave, step = figure.with, figure.wave, figure.step

fps = figure.fps

local INK, COAT, BELT, VISOR, RIM = "#0d0810", "#170e18", "#6a2630", "#ffb347", "#b0604e"
local shape, limb = figure.shape, figure.limb
local function part(name, box, ...) figure.part(name, box, table.concat({ ... }), RIM) end

part("thigh", { -10, -39, 10, 10 }, limb(31, 8.5, 6.4, INK))
part("shin", { -8, -38, 8, 8 }, limb(31, 6.4, 4.6, INK))
part("foot", { -7, -6, 18, 6 }, shape("M-5 4 L4 4 Q8 1 14 1 Q17 -1 16 -4 L-5 -4 Z", INK))
part("arm", { -8, -30, 8, 8 }, limb(23, 6.6, 5, COAT))
part("forearm", { -7, -28, 7, 7 }, limb(22, 5, 4, COAT))
part("near_arm", { -8, -30, 8, 8 }, limb(23, 6.6, 5, "#261723"))
part("near_forearm", { -7, -45, 9, 7 },
    shape("M-4 -20 L6.5 -19 L6.5 -43 L2.5 -43 L2 -28 L-4 -26 Z", "#4a4250"), limb(22, 5, 4, "#261723"))
part("torso", { -16, -8, 17, 48 },
    shape("M-12 -6 Q-10 12 -14 32 Q-13 42 -7 43 L-8 47 L7 45 Q15 40 15 28 Q12 12 12 -6 Z", COAT),
    shape("M-11 4 L12 4 L12 8 L-11 8 Z", BELT))
part("trail", { -17, -33, 16, 4 }, shape("M-12 2 L12 2 L14 -28 Q0 -33 -15 -30 Z", COAT))
part("head", { -14, -4, 20, 29 },
    shape("M-7 -2 Q-11 8 -9 16 L9 16 L11 7 L9 6 L8 0 Z", INK),
    shape("M-10 15 L-12 23 Q0 24 13 27 L10 18 L18 14 L9 14 Z", COAT),
    shape("M2 12.6 L10.5 12.6 L11 9.6 L3 10 Z", VISOR))

local stand = {
    hip = { 0, 65 }, hand = { 8, -42 }, far_hand = { -4, -44 }, foot = { -9, 4 }, far_foot = { 10, 4 },
}
local body = figure.new{ radius = 24, leg = 31, arm = 23, shoulder = 36, neck = 44, trail_at = { 0, 2 }, rest = stand }
local cycle, move, still = body.cycle, body.move, body.still

-- Where the player takes hold of him.
table.insert(body.joints, { name = "grip" })

local ready = { hip = { -2, 61 }, lean = 8, hand = { 28, -16 }, far_hand = { 16, -28 }, foot = { -18, 4 },
                far_foot = { 18, 4 } }
local aim = with(ready, { lean = 2, hand = { 46, 0 }, far_hand = { -8, -36 } })
local stoop = with(ready, { hip = { -10, 54 }, lean = 32, nod = 14 })
local leap = { hip = { 0, 56 }, lean = 14, hand = { 24, -6 }, far_hand = { -26, -14 }, foot = { -18, 8 },
               far_foot = { 16, 16 } }
local seized = { hip = { 8, 60 }, lean = -20, nod = -22, hand = { 24, 18 }, far_hand = { 12, 20 },
                 far_foot = { 24, 8 } }
local lying = {
    hip = { 10, 12 }, lean = -90, nod = -4, trail = -90, toe = -70, far_toe = -55,
    hand = { 42, -7 }, far_hand = { -34, -7 }, foot = { 71, 6 }, far_foot = { 60, 5 },
}
local slumped = with(lying, { hip = { 10, 14 }, lean = -52, nod = 40, hand = { 14, -32 }, far_hand = { 4, -32 } })

rig{
    joints = body.joints,
    labels = {
        cycle("idle", 2.4, function(phase) return { lean = wave(phase), nod = 2 * wave(phase + 0.3) } end),
        cycle("walk", 0.8, figure.gait(with(stand, { hip = { 0, 61 }, lean = 3, trail = 4 }),
                                       { stride = 60, lift = 9, bob = 2, arms = 12 })),
        cycle("run", 0.533, figure.gait(with(ready,
                                             { hip = { 6, 57 }, lean = 20, nod = -14, trail = 26,
                                               far_hand = { 0, -28 } }),
                                        { stride = 80, lift = 28, bob = 3, arms = 14, planted = 0.36 })),
        move("turn", 0.2, { hip = { 0, 62 }, lean = -6, foot = { 4, 4 }, far_foot = { -4, 8 } }, stand),
        move("look_around", 1.7, stand, stoop, with(ready, { lean = -6, nod = -26 }), ready, stand),
        move("startle", 0.5, with(ready, { lean = -14, nod = -8, far_hand = { 12, 30 } }),
             with(ready, { far_hand = { 24, 34 } }), aim),
        still("aim", aim),
        move("shoot", 0.3, with(aim, { lean = -5, hand = { 38, 10 } }), aim),
        move("examine", 1.2, stand, stoop, stoop, with(stand, { nod = -16, far_hand = { 10, 42 } })),
        move("flinch", 0.3, seized, ready),
        cycle("cower", 0.2, function(phase)
            return { hip = { -10, 28 + wave(phase) }, lean = 36, nod = 30, hand = { 14, 16 }, far_hand = { 10, 20 } }
        end),
        cycle("climb", 0.5, function(phase)
            local function limb(at, x, y)
                local up, lift = step(at, 36, 7)
                return { x - lift, y + up }
            end
            return {
                hip = { -6, 30 }, lean = 12, nod = -24,
                hand = limb(phase, 18, 14), far_hand = limb(phase + 0.5, 18, 14),
                foot = limb(phase + 0.5, 14, -4), far_foot = limb(phase, 14, -4),
            }
        end),
        move("jump", 0.2, stoop, leap),
        still("fall", with(leap, { trail = 24 })),

        still("seized", seized),
        move("collapse", 0.5, seized, slumped, lying),
        still("dead", lying),
        still("dragged", slumped),
    },
}
