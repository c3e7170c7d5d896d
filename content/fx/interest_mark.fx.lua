-- Pulses where a guard is going to look.
local images = dofile("lib/fx_images.lua")

node{ "billboard", image = images.reticle(), lifetime = "loop", duration = 0.9, size = { 24, 56 },
      colour = { "#ffd040e0", "#ffd04000" } }
