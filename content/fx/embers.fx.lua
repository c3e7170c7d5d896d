-- Sparks from the town's chimneys, adrift over a screen's worth of level.
local images = dofile("lib/fx_images.lua")

reach = 1100
node{ "particles", image = images.dot(), lifetime = "loop", duration = 6, blend = "add", rate = 7, life = { 4, 6 },
      shape = "rectangle", half_size = { 600, 450 }, heading = 150, spread = 60, speed = 20, speed_offset = { 0, 30 },
      acceleration = { -4, 5 }, size = 4, size_variation = 4,
      colour = { { 0, "#ffb05000" }, { 0.25, "#ffc070d0" }, { 1, "#ff603000" } } }
