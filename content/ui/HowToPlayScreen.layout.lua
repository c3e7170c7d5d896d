-- The help pages: their titles in a list on the left, the chosen page's picture, header and text on the right.
local panel = dofile("lib/panel.lua")
local kLight = { 236, 226, 204 }
local kGold = { 240, 196, 96 }
local kButtonText = { font = "uifont", size = 24, colour = { 40, 30, 20 }, align = "centre", valign = "centre" }
local kButtonTextures = {
    active = { "dialog_button.tex", colour = kGold },
    inactive = { "dialog_button.tex", colour = { 150, 140, 124 } },
    pressed = { "dialog_button.tex", colour = { 255, 236, 170 } },
}

templates = {
    group{ name = "row", size = { 0.3, 0.06 }, children = {
        image{ name = "selectImg", size = { 0.3, 0.06 }, texture = "dialog_button.tex", colour = { 120, 88, 44 },
               visible = false },
        label{ name = "itemTxt", at = { 0.01, 0 }, size = { 0.27, 0.06 },
               style = { font = "uifont", size = 24, colour = { 127, 127, 127 }, align = "left", valign = "centre" } },
    } },
}

image{ name = "shade", at = { 0.5, 0.5 }, size = { 1, 1 }, texture = "dialog_shade.tex", colour = { 0, 0, 0, 210 } }
local inside = panel.Board("board", { 0.5, 0.5 }, { 0.94, 0.9 })
label{ name = "titleTxt", at = { 0.5, panel.Below(inside, 0.06) }, size = { 0.6, 0.06 }, text = "#howtoplay_title",
       style = { font = "uifont", size = 36, colour = kGold, align = "centre", valign = "centre" } }
scroll_list{ name = "scrollList", at = { 0.215, 0.5 }, size = { 0.3, 0.62 }, orientation = "vertical", rows = 9,
             scroll = "instant", item_template = "row", item_width = 0.3, item_height = 0.06, item_spacing = 0.0075,
             neighbours = { down = "backBtn" } }
image{ name = "helpImg", at = { 0.67, 0.6 }, size = { 0.45, 0.4 } }
label{ name = "headerTxt", at = { 0.67, 0.345 }, size = { 0.5, 0.06 },
       style = { font = "uifont", size = 30, colour = kGold, align = "left", valign = "centre" } }
label{ name = "bodyTxt", at = { 0.67, 0.21 }, size = { 0.5, 0.18 },
       style = { font = "uifont", size = 22, colour = kLight, align = "left", valign = "top", wrap = true } }
button{ name = "backBtn", at = { 0.15, panel.Above(inside, 0.07) }, size = { 0.16, 0.07 }, text = "#howtoplay_back",
        style = kButtonText, textures = kButtonTextures, neighbours = { up = "scrollList" }, bindings = { b = "click" } }
