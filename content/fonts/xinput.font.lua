-- A picture for each of the pad's keys, in the order of PadKey.
face = "DejaVuSans-Bold"
sizes = { 16, 24, 32, 48 }

local code = 0xE000
local outline = [[stroke="#d8dce4" stroke-width="1.5"]]

local function add(svg, label)
    code = code + 1
    picture{ code = code, svg = svg, label = label }
end

local function round(colour)
    return ([[<circle cx="50%%" cy="16" r="14" fill="%s" %s/>]]):format(colour, outline)
end

local function cross(turn)
    return ([[<path d="M11 2 H21 V11 H30 V21 H21 V30 H11 V21 H2 V11 H11 Z" fill="#2b303a" %s/>
              <rect x="12" y="3" width="8" height="9" fill="#f0c040" transform="rotate(%d 16 16)"/>]]):format(outline, turn)
end

local stick = round("#2b303a")
local tab = [[<rect x="4%" y="4" width="92%" height="24" rx="9" fill="#2b303a" ]] .. outline .. "/>"

add(round("#2f8f46"), "A")
add(round("#b83a32"), "B")
add(round("#2f62b8"), "X")
add(round("#b08a14"), "Y")
for _, label in ipairs{ "LB", "RB", "LT", "RT" } do add(tab, label) end
add(stick, "L")
add(stick, "R")
add(tab, "Back")
add(tab, "Start")
for turn = 0, 270, 90 do add(cross(turn)) end
for _, arrow in ipairs{ "↑", "↓", "→", "←" } do add(stick, arrow) end
