-- Bobs over a guard who can be taken from behind.
local images = dofile("lib/fx_images.lua")

node{ "move", duration = 0.5, y = { { 0, 0 }, { 0.5, 7 }, { 1, 0 } },
      { "billboard", image = images.chevron(), lifetime = "loop", size = 30, colour = "#ff4838" } }
