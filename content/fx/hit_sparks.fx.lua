-- Someone is hurt.
local images = dofile("lib/fx_images.lua")

node{ "particles", image = images.dot(), duration = 0.3, blend = "add", rate = { { 0, 260 }, { 0.25, 260 } },
      life = { 0.15, 0.4 }, speed = 160, speed_offset = { 0, 260 }, acceleration = { 0, -700 }, drag = 2,
      width = 6, height = 6, stretch = 0.014, colour = { "#ffd0a0ff", "#ff301000" } }
