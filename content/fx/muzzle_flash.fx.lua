-- A shot leaves the gun.
local images = dofile("lib/fx_images.lua")

node{ "billboard", image = images.dot(), duration = 0.1, blend = "add", size = { 70, 30 }, colour = { "#fff0c0ff", "#ff802000" } }
