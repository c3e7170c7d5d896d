-- The results of a campaign level: the level's name, the enemies one by one, then the score rows and the total,
-- and the way on to the next level or back to the title.
local kCream = { 236, 226, 204 }
local kGold = { 237, 213, 120 }
local kButtonText = { font = "uifont", size = 24, colour = { 40, 30, 20 }, align = "centre", valign = "centre" }
local kButtonTextures = {
    active = { "dialog_button.tex", colour = { 240, 196, 96 } },
    inactive = { "dialog_button.tex", colour = { 150, 140, 124 } },
    pressed = { "dialog_button.tex", colour = { 255, 236, 170 } },
}
local kRowText = { font = "uifont", size = 24, colour = kGold, align = "right", valign = "centre" }

templates = {
    group{ name = "goonCell", size = { 0.09, 0.16 }, children = {
        image{ name = "goonImg", size = { 0.08, 0.142 } },
        image{ name = "stateIcon", at = { 0.03, -0.06 }, size = { 0.03, 0.053 } } } },
    group{ name = "stateIcon", size = { 0.03, 0.053 }, children = {
        image{ name = "image", size = { 0.03, 0.053 } } } },
}

-- The five score rows sit directly in "summaryGrp", each element named with its row's number.
local rows = {}
for index = 0, 4 do
    local y = 0.18 - index * 0.09
    rows[#rows + 1] = scroll_list{ name = "stateList" .. index, at = { -0.2, y }, size = { 0.24, 0.06 },
                                   orientation = "horizontal", rows = 8, item_template = "stateIcon",
                                   item_width = 0.03, item_height = 0.053, item_spacing = 0.0 }
    rows[#rows + 1] = label{ name = "bonusPer" .. index, at = { 0.05, y }, size = { 0.14, 0.06 }, style = kRowText }
    rows[#rows + 1] = label{ name = "bonusAmount" .. index, at = { 0.2, y }, size = { 0.14, 0.06 }, style = kRowText }
    rows[#rows + 1] = image{ name = "bonusStrikeout" .. index, at = { 0.2, y }, size = { 0.14, 0.01 },
                             texture = "dialog_shade.tex", colour = { 200, 40, 40 }, visible = false }
end

image{ name = "bg", at = { 0.5, 0.5 }, size = { 1, 1 }, texture = "dialog_shade.tex", colour = { 20, 18, 16 } }
image{ name = "panel", at = { 0.5, 0.52 }, size = { 0.8, 0.76 }, texture = "dialog_panel.tex" }
label{ name = "levelNameTxt", at = { 0.5, 0.84 }, size = { 0.7, 0.08 },
       style = { font = "uifont", size = 36, colour = kGold, align = "centre", valign = "centre" } }
group{ name = "scoreGrp", at = { 0.5, 0.74 }, children = {
    label{ name = "scoreTxt", size = { 0.4, 0.07 },
           style = { font = "uifont", size = 40, colour = kCream, align = "centre", valign = "centre" } } } }
grid{ name = "goonGrid", at = { 0.5, 0.5 }, size = { 0.6, 0.36 }, columns = 6, item_template = "goonCell",
      column_gap = 0.01, row_gap = 0.01 }
group{ name = "summaryGrp", at = { 0.5, 0.5 }, visible = false, children = rows }
group{ name = "navArrows", at = { 0.5, 0.26 }, visible = false, children = {
    image{ name = "arrowLeft", at = { -0.3, 0 }, size = { 0.03, 0.053 }, texture = "list_arrow.tex",
           rotation = math.pi / 2 },
    image{ name = "arrowRight", at = { 0.3, 0 }, size = { 0.03, 0.053 }, texture = "list_arrow.tex",
           rotation = -math.pi / 2 } } }
button{ name = "quitBtn", at = { 0.3, 0.19 }, size = { 0.2, 0.07 }, text = "#postgame_quit", style = kButtonText,
        textures = kButtonTextures, bindings = { a = "click" }, neighbours = { right = "nextBtn" } }
button{ name = "nextBtn", at = { 0.7, 0.19 }, size = { 0.2, 0.07 }, text = "#postgame_skip", style = kButtonText,
        textures = kButtonTextures, bindings = { a = "click" }, neighbours = { left = "quitBtn" } }
