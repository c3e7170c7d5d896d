-- The notice of an unlock acquired in play: its band, picture, name and description, and either the accept button
-- or, for an unlock about the map, the way to open the map.
local panel = dofile("lib/panel.lua")

local kCream = { 236, 226, 204 }
local kButtonTextures = {
    active = { "dialog_button.tex", colour = { 240, 196, 96 } },
    inactive = { "dialog_button.tex", colour = { 150, 140, 124 } },
    pressed = { "dialog_button.tex", colour = { 255, 236, 170 } },
    disabled = { "dialog_button.tex", colour = { 80, 76, 70 } },
}

image{ name = "shade", at = { 0.5, 0.5 }, size = { 1, 1 }, texture = "dialog_shade.tex", colour = { 0, 0, 0, 150 } }
-- The band lies inside the board's line, clear of its rounded corners.
local inside = panel.Board("board", { 0.5, 0.5 }, { 0.56, 0.6 })
local kBand = { inside.right - inside.left, 0.07 }
local kBandY = panel.Below(inside, kBand[2])
image{ name = "band", at = { 0.5, kBandY }, size = kBand, texture = "unlock_band.tex",
       textures = { unlock_band = "unlock_band.tex", unlock_band_scrolls = "unlock_band_scrolls.tex" } }
label{ name = "headerTxt", at = { 0.5, kBandY + 0.005 }, size = { kBand[1] - 0.02, 0.06 }, text = "#unlock_acquired",
       style = { font = "uifont", size = 28, colour = kCream, align = "centre", valign = "centre" } }
image{ name = "icon", at = { 0.34, 0.52 }, size = { 0.12, 0.213 } }
label{ name = "title", at = { 0.57, 0.62 }, size = { 0.3, 0.07 },
       style = { font = "uifont", size = 30, colour = { 240, 196, 96 }, align = "left", valign = "centre" } }
label{ name = "desc", at = { 0.57, 0.49 }, size = { 0.3, 0.18 },
       style = { font = "uifont", size = 22, colour = kCream, align = "left", valign = "top", wrap = true } }
button{ name = "acceptBtn", at = { 0.5, 0.3 }, size = { 0.16, 0.07 }, text = "#dialog_ok",
        style = { font = "uifont", size = 24, colour = { 40, 30, 20 }, align = "centre", valign = "centre" },
        textures = kButtonTextures, bindings = { a = "click" } }
label{ name = "mapTxt", at = { 0.5, 0.3 }, size = { 0.5, 0.06 }, text = "#unlock_open_map", visible = false,
       style = { font = "uifont", size = 24, colour = { 240, 196, 96 }, align = "centre", valign = "centre" } }
