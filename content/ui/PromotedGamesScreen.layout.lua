-- A page of what else the workshop makes, with the way back beneath it.
local panel = dofile("lib/panel.lua")
image{ name = "shade", at = { 0.5, 0.5 }, size = { 1, 1 }, texture = "dialog_shade.tex", colour = { 0, 0, 0, 190 } }
local inside = panel.Board("board", { 0.5, 0.5 }, { 0.6, 0.6 })
label{ name = "titleTxt", at = { 0.5, panel.Below(inside, 0.07) }, size = { 0.5, 0.07 }, text = "#promoted_title",
       style = { font = "uifont", size = 32, colour = { 240, 196, 96 }, align = "centre", valign = "centre" } }
image{ name = "art", at = { 0.5, 0.575 }, size = { 0.5, 0.2 }, texture = "promoted_banner.tex" }
label{ name = "bodyTxt", at = { 0.5, 0.405 }, size = { 0.52, 0.1 }, text = "#promoted_body",
       style = { font = "uifont", size = 22, colour = { 236, 226, 204 }, align = "centre", valign = "centre",
                 wrap = true } }
button{ name = "backBtn", at = { 0.5, panel.Above(inside, 0.07) }, size = { 0.16, 0.07 }, text = "#dialog_back",
        style = { font = "uifont", size = 24, colour = { 40, 30, 20 }, align = "centre", valign = "centre" },
        textures = { active = { "dialog_button.tex", colour = { 240, 196, 96 } },
                     inactive = { "dialog_button.tex", colour = { 150, 140, 124 } },
                     pressed = { "dialog_button.tex", colour = { 255, 236, 170 } } } }
