-- A lamp breaks.
local images = dofile("lib/fx_images.lua")

reach = 500
node{ "billboard", image = images.dot(), duration = 0.16, blend = "add", size = { 170, 60 }, colour = { "#ffe8b0ff", "#ffb05000" } }
node{ "particles", image = images.shard(), duration = 0.3, rate = { { 0, 300 }, { 0.25, 300 } }, life = { 0.6, 1 },
      speed = 60, speed_offset = { 0, 200 }, acceleration = { 0, -900 }, drag = 0.5, angle = { 0, 360 }, spin = { -600, 600 },
      size = 5, size_variation = 6, colour = { { 0, "#fff0d0ff" }, { 0.7, "#b0c8e0ff" }, { 1, "#b0c8e000" } } }
