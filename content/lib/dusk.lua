-- The look of a town at dusk, for any level:  local dusk = dofile("lib/dusk.lua")
--
-- Add walls and trimmings where they belong, then call dusk.paint once.
local dusk = {}
local arguments = dofile("lib/caller.lua").arguments

local INK, RIM, IRON, WINDOW = "#0e0b18", "#7d6a9c", "#141020", "#ffc46b"
local walls, trimmings, faces = {}, {}, {}

-- The same town on every build.
local seed = 7
local function random(low, high)
    seed = seed * 16807 % 2147483647
    return low + (high - low) * seed / 2147483647
end

local function add(list, ...)
    for _, entry in ipairs({ ... }) do table.insert(list, entry) end
end

local function arch(x, y, width, height)
    return ("M%g %gv%ga%g %g 0 0 0 %g 0V%gZ"):format(x, y, height - width / 2, width / 2, width / 2, width, y)
end

local function window(x, y, width, height, glass)
    return { svg = ('<path d="%s" fill="%s" stroke="#3a3038" stroke-width="7"/>'
        .. '<path d="M%g %gv%gM%g %gh%gM%g %gh%g" stroke="#3a3038" stroke-width="4"/>'):format(
        arch(x, y, width, height), glass, x + width / 2, y, height, x, y + height * 0.55, width, x - 10, y - 5, width + 20) }
end

--- A low wall behind the street, for light to fall on.
function dusk.wall(left, right, floor, height)
    arguments("wall", { "left", "number", left }, { "right", "number", right }, { "floor", "number", floor },
              { "height", "number", height })
    add(walls, { rect = { left, floor, right - left, height }, fill = "url(#bricks)" },
        { rect = { left, floor + height - 12, right - left, 14 }, fill = "#5c4e4a" })
    for x = left, right - 30, 320 do
        add(walls, { rect = { x, floor, 36, height + 22 }, fill = "#776658" },
            { points = { { x - 6, floor + height + 22 }, { x + 18, floor + height + 44 }, { x + 42, floor + height + 22 } },
              fill = "#5c4e4a" })
    end
end

--- A house front behind the street.
function dusk.house(left, width, floor, height)
    arguments("house", { "left", "number", left }, { "width", "number", width }, { "floor", "number", floor },
              { "height", "number", height })
    local eaves, right = floor + height, left + width
    add(walls, { rect = { right - 110, eaves, 40, 130 }, fill = "#4a3e40" },
        { rect = { left, floor, width, height }, fill = "url(#bricks)" },
        { points = { { left - 22, eaves }, { left + 60, eaves + 90 }, { right - 60, eaves + 90 }, { right + 22, eaves } },
          fill = "#3a3038" })
    local count = math.floor(width / 150)
    for i = 1, count do add(walls, window(left + width * (i - 0.5) / count - 26, eaves - 135, 52, 96, "#1c1826")) end
end

--- The back wall of a workshop, with piers and tall windows.
function dusk.hall(left, right, floor, height)
    arguments("hall", { "left", "number", left }, { "right", "number", right }, { "floor", "number", floor },
              { "height", "number", height })
    add(walls, { rect = { left, floor, right - left, height }, fill = "url(#bricks)" },
        { rect = { left, floor, right - left, 56 }, fill = "#62544e" },
        { line = { { left, floor + height - 46 }, { right, floor + height - 46 } }, stroke = "#4a3e40", width = 12 })
    for x = left, right - 300, 300 do
        add(walls, { rect = { x - 14, floor, 28, height }, fill = "#5c4e4a" },
            window(x + 105, floor + 150, 90, 170, "#d8c8ff"))
    end
end

--- The inside of a vent.
function dusk.duct(left, right, floor)
    arguments("duct", { "left", "number", left }, { "right", "number", right }, { "floor", "number", floor })
    add(walls, { line = { { left, floor + 32 }, { right, floor + 32 } }, stroke = "#8a7868", width = 66 },
        { line = { { left, floor + 32 }, { right, floor + 32 } }, stroke = "#5c4e4a", width = 66, dashes = { 6, 44 } })
end

--- Lattice ironwork that is only seen: the mast or the jib of a crane.
function dusk.girder(from, to)
    arguments("girder", { "from", "position", from }, { "to", "position", to })
    local dx, dy = to[1] - from[1], to[2] - from[2]
    local length, zigzag = math.sqrt(dx * dx + dy * dy), {}
    for along = 0, length, 32 do add(zigzag, { along, along % 64 == 0 and -15 or 15 }) end
    local angle = math.deg(math.atan2(dy, dx))
    add(trimmings, { line = zigzag, stroke = IRON, width = 4, at = from, angle = angle },
        { rect = { 0, -15, length, 30 }, fill = "none", stroke = IRON, width = 6, at = from, angle = angle })
end

--- A post, or a chain.
function dusk.rod(from, to)
    arguments("rod", { "from", "position", from }, { "to", "position", to })
    add(trimmings, { line = { from, to }, stroke = IRON, width = 8 })
end

--- Windows, some of them lit, on the face of a solid building.
function dusk.windows(left, right, bottom, top)
    arguments("windows", { "left", "number", left }, { "right", "number", right }, { "bottom", "number", bottom },
              { "top", "number", top })
    for y = top - 150, bottom + 40, -170 do
        for x = left + 70, right - 90, 130 do
            local lit = random(0, 1) < 0.25
            add(faces, { svg = ('<path d="%s" fill="%s"/><path d="M%g %gv70M%g %gh36" stroke="%s" stroke-width="4"/>'):format(
                arch(x, y, 36, 70), lit and "#8a5630" or "#161226", x + 18, y, x, y + 38, INK) })
        end
    end
end

local function sky()
    layer{ depth = -10, speed = 0, resolution = 0.25,
           { sky = { "#12142e", { 0.25, "#35285a" }, { 0.45, "#7c4470" }, { 0.6, "#d9705c" }, { 0.75, "#f7b068" } } },
           { glow = { 1040, 590, 150 }, fill = "#ffe8c0", opacity = 0.3 } }
    local lights = { depth = -9, speed = 0, { circle = { 1040, 590, 30 }, fill = "#fff0d8" } }
    for _ = 1, 60 do
        add(lights, { circle = { random(0, 1280), random(540, 720), random(0.6, 1.4) }, fill = "#fff", opacity = random(0.3, 0.8) })
    end
    layer(lights)
end

-- Roofs, spires and chimneys between two heights.
local function skyline(t, level_width)
    local art, x = { depth = t.depth, speed = t.speed }, -200
    while x < level_width * t.speed + 1400 do
        local width, height, kind = random(60, 130) * t.size, random(t.low, t.high), random(0, 1)
        local peak = kind < 0.1 and width * 1.5 or kind < 0.7 and width * 0.35 or 0
        add(art, { points = { { x, -200 }, { x, height }, { x + width / 2, height + peak }, { x + width, height },
                              { x + width, -200 } }, fill = t.fill })
        if kind > 0.55 then
            local stack = kind > 0.88 and 130 or 42
            add(art, { rect = { x + width * 0.2, height - 1, 11 * t.size, stack * t.size }, fill = t.fill })
        end
        for _ = 1, t.windows do
            local column, row = math.floor(random(1, width / (16 * t.size) - 1)), math.floor(random(1, 8))
            add(art, { rect = { x + column * 16 * t.size, height - row * 26 * t.size, 5 * t.size, 9 * t.size },
                       fill = WINDOW, opacity = random(0.3, 0.85) })
        end
        x = x + width - 2
    end
    layer(art)
end

--- Makes the layers of a level this wide.
function dusk.paint(width)
    arguments("paint", { "width", "number", width })
    palette{ name = "night", lit = { black = "#2a1808", white = "#ffe2b0" },
             dark = { black = "#080816", white = "#56588c", saturation = 0.5 } }
    sky()
    skyline({ depth = -8, speed = 0.12, size = 0.55, low = 320, high = 385, windows = 0, fill = "#96526c" }, width)
    skyline({ depth = -7, speed = 0.25, size = 0.8, low = 320, high = 420, windows = 2, fill = "#5a3660" }, width)
    skyline({ depth = -6, speed = 0.45, size = 1.2, low = 330, high = 480, windows = 3, fill = "#2f2348" }, width)
    layer{ depth = -3, palette = "night",
           { svg = [[<pattern id="bricks" width="64" height="32" patternUnits="userSpaceOnUse">
                     <rect width="64" height="32" fill="#8a7868"/><rect x="16" y="1" width="32" height="16" fill="#82705f"/>
                     <path d="M0 1H64M0 17H64M16 1V17M48 1V17M1 17V33M33 17V33" stroke="#6a5a50" stroke-width="2"/></pattern>]] },
           unpack(walls) }
    add(trimmings, { solids = true, fill = INK, rim = RIM, rim_width = 3 }, unpack(faces))
    layer{ depth = 0, unpack(trimmings) }
    layer{ depth = 2, speed = 1.3,
           { svg = [[<path d="M0 470H420M0 420H420" stroke="#030207" stroke-width="7"/>
                     <path d="M0 250H420" stroke="#030207" stroke-width="490" stroke-dasharray="6 28.5"/>]], every = 1500 } }
end

return dusk
