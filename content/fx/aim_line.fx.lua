-- Where a throw will fly.
local images = dofile("lib/fx_images.lua")

reach = 2000
local cord = images.cord()
local function line(tag, colour)
    node{ "beam", tags = tag, image = cord, lifetime = "loop", half_width = 2.5, colour = colour, start_colour = "#ffffff30" }
end
line("valid", "#d8f0ffc0")
line("invalid", "#ff6050a0")
-- An effect ends when none of its nodes applies, and this one starts without either tag.
node{ "group", lifetime = "timeless" }
