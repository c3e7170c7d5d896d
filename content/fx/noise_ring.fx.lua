-- How far a noise carries: 100 units at scale 1.
local images = dofile("lib/fx_images.lua")

reach = 110
node{ "billboard", image = images.hoop(), duration = 0.55,
      size = { { 0, 30 }, { 0.2, 150 }, { 0.45, 196 }, { 1, 206 } },
      colour = { { 0, "#bfe4ffc0" }, { 0.5, "#bfe4ff90" }, { 1, "#bfe4ff00" } } }
