-- The path of a shot.
local images = dofile("lib/fx_images.lua")

reach = 2000
node{ "beam", image = images.cord(), duration = 0.14, blend = "add", half_width = { 3.5, 1 },
      colour = { "#ffe0a0ff", "#ff904000" }, start_colour = "#ffffff60" }
