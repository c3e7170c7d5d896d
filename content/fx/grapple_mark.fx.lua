-- Turns round the point that the grapple would catch.
local images = dofile("lib/fx_images.lua")

node{ "move", duration = 3, angle = { 0, 360 },
      { "billboard", image = images.reticle(), lifetime = "loop", size = 44, colour = "#d8f0ffd0" } }
