-- Something precious is taken.
local images = dofile("lib/fx_images.lua")

node{ "particles", image = images.dot(), duration = 0.6, blend = "add", rate = { { 0, 120 }, { 0.7, 20 } }, life = { 0.5, 1 },
      shape = "circle", radius = 24, direction = "outward", speed = 40, speed_offset = { 0, 70 }, acceleration = { 0, 110 },
      drag = 1.5, size = { 12, 3 }, size_variation = 5, colour = { "#ffe9a0ff", "#ffb04000" } }
