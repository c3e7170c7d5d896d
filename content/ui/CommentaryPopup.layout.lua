-- A commentary picked up in play: its title, description a page at a time, and one picture or three.
local panel = dofile("lib/panel.lua")

local kCream = { 236, 226, 204 }
local kButtonText = { font = "uifont", size = 24, colour = { 40, 30, 20 }, align = "centre", valign = "centre" }
local kButtonTextures = {
    active = { "dialog_button.tex", colour = { 240, 196, 96 } },
    inactive = { "dialog_button.tex", colour = { 150, 140, 124 } },
    pressed = { "dialog_button.tex", colour = { 255, 236, 170 } },
    disabled = { "dialog_button.tex", colour = { 80, 76, 70 } },
}
local kIcon = { 0.05, 0.089 }
local kButton = { 0.16, 0.07 }

image{ name = "shade", at = { 0.5, 0.5 }, size = { 1, 1 }, texture = "dialog_shade.tex", colour = { 0, 0, 0, 150 } }
local inside = panel.Board("board", { 0.5, 0.5 }, { 0.7, 0.76 })
image{ name = "icon", at = { inside.left + 0.015 + kIcon[1] / 2, panel.Below(inside, kIcon[2]) }, size = kIcon,
       texture = "commentary_design.tex" }
label{ name = "title", at = { 0.5, panel.Below(inside, 0.07) }, size = { 0.5, 0.07 },
       style = { font = "uifont", size = 30, colour = { 240, 196, 96 }, align = "centre", valign = "centre" } }
group{ name = "single", at = { 0.5, 0.6 }, children = {
    image{ name = "image", size = { 0.13, 0.26 } } } }
group{ name = "multi", at = { 0.5, 0.6 }, visible = false, children = {
    image{ name = "image1", at = { -0.2, 0 }, size = { 0.18, 0.24 } },
    image{ name = "image2", size = { 0.18, 0.24 } },
    image{ name = "image3", at = { 0.2, 0 }, size = { 0.18, 0.24 } } } }
label{ name = "desc", at = { 0.5, 0.37 }, size = { 0.6, 0.16 },
       style = { font = "uifont", size = 22, colour = kCream, align = "left", valign = "top", wrap = true } }
-- OK stands in the middle of the bottom row; More, with the page it shows, only for a description of several.
local kRow = panel.Above(inside, kButton[2])
label{ name = "pageInfo", at = { 0.72, kRow + 0.06 }, size = { 0.16, 0.05 }, visible = false,
       style = { font = "uifont", size = 18, colour = kCream, align = "centre", valign = "centre" } }
button{ name = "moreBtn", at = { 0.72, kRow }, size = kButton, text = "#commentary_more", style = kButtonText,
        textures = kButtonTextures, neighbours = { left = "acceptBtn" }, bindings = { x = "click" }, visible = false }
button{ name = "acceptBtn", at = { 0.5, kRow }, size = kButton, text = "#dialog_ok", style = kButtonText,
        textures = kButtonTextures, neighbours = { right = "moreBtn" }, bindings = { a = "click" } }
