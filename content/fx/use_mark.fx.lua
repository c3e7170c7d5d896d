-- Bobs over what the player can use.
local images = dofile("lib/fx_images.lua")

node{ "move", y = { { 0, 0 }, { 0.5, 7 }, { 1, 0 } },
      { "billboard", image = images.chevron(), lifetime = "loop", size = 26, colour = "#f0e6d2e0" } }
