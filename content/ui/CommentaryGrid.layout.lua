-- The commentary browser: every commentary in a list, and the selected one's level, category, picture and
-- description, a page at a time.
local panel = dofile("lib/panel.lua")

local kCream = { 236, 226, 204 }
local kGold = { 240, 196, 96 }
local kButtonText = { font = "uifont", size = 24, colour = { 40, 30, 20 }, align = "centre", valign = "centre" }
local kButtonTextures = {
    active = { "dialog_button.tex", colour = { 240, 196, 96 } },
    inactive = { "dialog_button.tex", colour = { 150, 140, 124 } },
    pressed = { "dialog_button.tex", colour = { 255, 236, 170 } },
    disabled = { "dialog_button.tex", colour = { 80, 76, 70 } },
}
local kRowHeight = 0.1

templates = {
    group{ name = "commentaryRow", size = { 0.1, kRowHeight }, children = {
        image{ name = "back", size = { 0.09, 0.09 }, texture = "list_row.tex", colour = { 60, 52, 44 } },
        image{ name = "selectedImg", size = { 0.095, 0.095 }, texture = "list_row.tex", colour = { 240, 196, 96, 160 },
               visible = false },
        image{ name = "icon", size = { 0.06, 0.107 } } } },
}

-- The backdrop covers the pause menu below, whether or not the commentary has a background of its own.
image{ name = "backdrop", at = { 0.5, 0.5 }, size = { 1, 1 }, texture = "dialog_shade.tex", colour = { 20, 18, 16 } }
image{ name = "bg", at = { 0.5, 0.5 }, size = { 1, 1 }, texture = "dialog_shade.tex", colour = { 20, 18, 16 } }
image{ name = "shade", at = { 0.5, 0.5 }, size = { 1, 1 }, texture = "dialog_shade.tex", colour = { 0, 0, 0, 120 } }
label{ name = "header", at = { 0.5, 0.93 }, size = { 0.6, 0.08 }, text = "#commentary_title",
       style = { font = "uifont", size = 34, colour = kGold, align = "centre", valign = "centre" } }
scroll_list{ name = "list", at = { 0.12, 0.5 }, size = { 0.12, 0.66 }, orientation = "vertical", rows = 6,
             item_template = "commentaryRow", item_spacing = 0.01, item_width = 0.1, item_height = kRowHeight,
             neighbours = { right = "moreBtn" } }
image{ name = "arrowUpImg", at = { 0.12, 0.86 }, size = { 0.03, 0.053 }, texture = "list_arrow.tex", visible = false }
image{ name = "arrowDownImg", at = { 0.12, 0.14 }, size = { 0.03, 0.053 }, texture = "list_arrow.tex",
       rotation = math.pi, visible = false }
button{ name = "mouseScrollUpBtn", at = { 0.12, 0.86 }, size = { 0.12, 0.06 } }
button{ name = "mouseScrollDownBtn", at = { 0.12, 0.14 }, size = { 0.12, 0.06 } }
local inside = panel.Board("panel", { 0.6, 0.5 }, { 0.7, 0.72 })
local kLevelTitleY = panel.Below(inside, 0.07)
label{ name = "levelTitle", at = { 0.6, kLevelTitleY }, size = { 0.6, 0.07 },
       style = { font = "uifont", size = 30, colour = kGold, align = "centre", valign = "centre" } }
label{ name = "title", at = { 0.6, kLevelTitleY - 0.06 }, size = { 0.6, 0.05 },
       style = { font = "uifont", size = 22, colour = kCream, align = "centre", valign = "centre" } }
group{ name = "singleImage", at = { 0.6, 0.56 }, visible = false, children = {
    image{ name = "image", size = { 0.12, 0.24 } } } }
label{ name = "text", at = { 0.6, 0.33 }, size = { 0.6, 0.16 },
       style = { font = "uifont", size = 22, colour = kCream, align = "left", valign = "top", wrap = true } }
label{ name = "pageInfo", at = { 0.6, panel.Above(inside, 0.05) }, size = { 0.2, 0.05 }, visible = false,
       style = { font = "uifont", size = 18, colour = kCream, align = "centre", valign = "centre" } }
button{ name = "moreBtn", at = { 0.5, 0.07 }, size = { 0.16, 0.07 }, text = "#commentary_more", style = kButtonText,
        textures = kButtonTextures, neighbours = { left = "list", right = "backBtn" }, visible = false }
button{ name = "backBtn", at = { 0.7, 0.07 }, size = { 0.16, 0.07 }, text = "#dialog_back", style = kButtonText,
        textures = kButtonTextures, neighbours = { left = "moreBtn" } }
