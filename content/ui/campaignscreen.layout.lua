-- The HUD of a campaign level.
local hud = dofile("lib/hud_groups.lua")

templates = hud.templates

hud.Groups()
