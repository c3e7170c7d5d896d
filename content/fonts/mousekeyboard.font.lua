-- A picture for each key, in the order of the key ids that docs/formats.md lists.
face = "DejaVuSans-Bold"
sizes = { 16, 24, 32, 48 }

local first_glyph = 0xE000
local paint = [[fill="#2b303a" stroke="#d8dce4" stroke-width="1.5"]]
local key_cap = [[<rect x="4%" y="2" width="92%" height="28" rx="5" ]] .. paint .. "/>"

-- Keys of consecutive ids from the first given.
local function keys(first_id, names)
    local id = first_id
    for label in names:gmatch("%S+") do
        picture{ code = first_glyph + id, svg = key_cap, label = label }
        id = id + 1
    end
end

keys(1, "Enter Esc Space")
keys(4, "A B C D E F G H I J K L M N O P Q R S T U V W X Y Z 0 1 2 3 4 5 6 7 8 9")
for n = 1, 15 do keys(39 + n, "F" .. n) end
keys(55, "Backspace Ins Del - . End Home Tab Shift Ctrl Alt Caps")
for n = 0, 9 do keys(67 + n, "Num" .. n) end
keys(77, "; = , PrtSc PgUp PgDn ` [ \\ ] ↑ ← → ↓ '")
keys(94, "/")

local function mouse(mouse_id, mark)
    local body = [[<rect x="6" y="2" width="20" height="28" rx="9" ]] .. paint .. "/>"
    picture{ code = first_glyph + mouse_id, svg = body .. [[<path fill="#f0c040" d="]] .. mark .. [["/>]] }
end

mouse(92, "M11 9 H21 L16 18 Z") -- The wheel, turned down.
mouse(93, "M11 16 H21 L16 7 Z") -- And up.
mouse(108, "M15 4 V15 H8 V11 A7 7 0 0 1 15 4 Z")
mouse(109, "M14 5 H18 V16 H14 Z")
mouse(110, "M17 4 V15 H24 V11 A7 7 0 0 0 17 4 Z")
