-- The scrolls browser: a row of scrolls for each level, the selected level's descriptions, and its narration.
local names = dofile("lib/names.lua")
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
local kLocked = { [names.locked_scroll] = "scroll_locked.tex" }
local kRowHeight = 0.16

local function scrollImage(name, x)
    return image{ name = name, at = { x, 0 }, size = { 0.06, 0.13 }, texture = "scroll_locked.tex", textures = kLocked }
end

templates = {
    group{ name = "scrollRow", size = { 0.26, kRowHeight }, children = {
        image{ name = "back", size = { 0.25, 0.15 }, texture = "list_row.tex", colour = { 60, 52, 44 } },
        image{ name = "selectedImg", size = { 0.26, 0.158 }, texture = "list_row.tex", colour = { 240, 196, 96, 160 },
               visible = false },
        scrollImage("image0", -0.075), scrollImage("image1", 0), scrollImage("image2", 0.075) } },
}

local function detail(i)
    return group{ name = "details" .. i, at = { 0, 0.16 - 0.16 * i }, children = {
        image{ name = "icon", at = { -0.24, 0 }, size = { 0.05, 0.11 }, textures = kLocked },
        label{ name = "text", at = { 0.04, 0 }, size = { 0.46, 0.14 },
               style = { font = "uifont", size = 20, colour = kCream, align = "left", valign = "centre", wrap = true } } } }
end

image{ name = "bg", at = { 0.5, 0.5 }, size = { 1, 1 }, texture = "dialog_shade.tex", colour = { 20, 18, 16 } }
label{ name = "header", at = { 0.5, 0.93 }, size = { 0.6, 0.08 }, text = "#scrolls_title",
       style = { font = "uifont", size = 34, colour = kGold, align = "centre", valign = "centre" } }
scroll_list{ name = "list", at = { 0.19, 0.5 }, size = { 0.28, 0.68 }, orientation = "vertical", rows = 4,
             item_template = "scrollRow", item_spacing = 0.01, item_width = 0.26, item_height = kRowHeight,
             neighbours = { right = "playBtn" } }
image{ name = "arrowUpImg", at = { 0.19, 0.87 }, size = { 0.03, 0.053 }, texture = "list_arrow.tex", visible = false }
image{ name = "arrowDownImg", at = { 0.19, 0.13 }, size = { 0.03, 0.053 }, texture = "list_arrow.tex",
       rotation = math.pi, visible = false }
button{ name = "mouseScrollUpBtn", at = { 0.19, 0.87 }, size = { 0.28, 0.06 } }
button{ name = "mouseScrollDownBtn", at = { 0.19, 0.13 }, size = { 0.28, 0.06 } }
local inside = panel.Board("panel", { 0.66, 0.5 }, { 0.6, 0.72 })
label{ name = "levelTitle", at = { 0.66, panel.Below(inside, 0.055) }, size = { 0.5, 0.055 },
       style = { font = "uifont", size = 30, colour = kGold, align = "centre", valign = "centre" } }
scroll_list{ name = "detailsList", at = { 0.66, 0.5 }, size = { 0.56, 0.5 }, orientation = "vertical", rows = 1,
             visible = false }
group{ name = "details", at = { 0.66, 0.5 }, children = { detail(0), detail(1), detail(2) } }
button{ name = "playBtn", at = { 0.56, 0.07 }, size = { 0.16, 0.07 }, text = "#scrolls_play", style = kButtonText,
        textures = kButtonTextures, neighbours = { left = "list", right = "backBtn" } }
button{ name = "backBtn", at = { 0.76, 0.07 }, size = { 0.16, 0.07 }, text = "#dialog_back", style = kButtonText,
        textures = kButtonTextures, neighbours = { left = "playBtn" } }
