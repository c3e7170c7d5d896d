local prop = dofile("lib/prop_types.lua")

local PUFFS, FRAMES = 9, 12

prop.halo("puff", 32, "#ffe6dc")
sprite{
    name = "nozzle", box = { -32, -1, 32, 16 },
    svg = prop.shape("M-30 0 L-22 13 H22 L30 0 Z")
        .. prop.fill("M-18 3 L-13 10 H-7 L-12 3 Z M-5 3 L0 10 H6 L1 3 Z M8 3 L13 10 H19 L14 3 Z", "#ff5a3c"),
}

local joints = {}
for i = 1, PUFFS do joints[i] = { name = "puff" .. i, sprite = "puff" } end
table.insert(joints, { name = "nozzle" })

-- Each puff rises to where the next one began, so the loop has no seam.
local function plume(name, height, density)
    local keys = {}
    for frame = 1, FRAMES do
        keys[frame] = {}
        for i = 1, PUFFS do
            local risen = (3 * frame / FRAMES + i) % PUFFS / PUFFS
            local size = 0.6 + risen * height / 220
            keys[frame]["puff" .. i] = {
                move = { 4 * math.sin(risen * 14), 14 + risen * height }, scale = { size, 1.5 * size },
                alpha = density * (1 - risen ^ 3),
            }
        end
    end
    return { name = name, frames = FRAMES, loop = true, keys = keys }
end

rig{ joints = joints, labels = { plume("idle", 0, 0), plume("warn", 36, 0.25), plume("blast", 230, 1) } }
