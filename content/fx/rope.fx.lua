-- From the effect to its one point.
local images = dofile("lib/fx_images.lua")

reach = 2000
node{ "beam", image = images.cord(), lifetime = "loop", half_width = 2.5, colour = "#b8a88c" }
