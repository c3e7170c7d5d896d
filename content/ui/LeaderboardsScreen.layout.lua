-- The leaderboards: a page of ten rankings of the board shown, its ranking type and count, and the buttons that page,
-- change the board, the mode and the ranking type.
local panel = dofile("lib/panel.lua")
local kCream = { 236, 226, 204 }
local kGold = { 240, 196, 96 }
local kCell = { font = "uifont", size = 22, colour = kCream, valign = "centre" }
local kButtonText = { font = "uifont", size = 22, colour = { 40, 30, 20 }, align = "centre", valign = "centre" }
local kButtonTextures = {
    active = { "dialog_button.tex", colour = { 240, 196, 96 } },
    inactive = { "dialog_button.tex", colour = { 150, 140, 124 } },
    pressed = { "dialog_button.tex", colour = { 255, 236, 170 } },
    disabled = { "dialog_button.tex", colour = { 80, 76, 70 } },
}
local kRowHeight = 0.055

local function cell(name, x, width, align)
    return label{ name = name, at = { x, 0 }, size = { width, kRowHeight },
                  style = { font = kCell.font, size = kCell.size, colour = kCell.colour, valign = "centre", align = align } }
end

templates = {
    group{ name = "rankingRow", size = { 0.7, kRowHeight }, children = {
        image{ name = "back", size = { 0.7, 0.05 }, texture = "list_row.tex", colour = { 60, 52, 44, 200 } },
        image{ name = "selectImg", size = { 0.7, 0.052 }, texture = "list_row.tex", colour = { 240, 196, 96, 110 },
               visible = false },
        cell("rank", -0.27, 0.12, "right"), cell("name", 0.0, 0.36, "left"), cell("rating", 0.27, 0.14, "right") } },
}

image{ name = "shade", at = { 0.5, 0.5 }, size = { 1, 1 }, texture = "dialog_shade.tex", colour = { 10, 9, 8, 235 } }
local inside = panel.Board("board", { 0.5, 0.5 }, { 0.86, 0.94 })
label{ name = "labelLeaderboardName", at = { 0.5, panel.Below(inside, 0.06) }, size = { 0.7, 0.06 },
       style = { font = "uifont", size = 32, colour = kGold, align = "centre", valign = "centre" } }
label{ name = "labelRankingType", at = { 0.3, 0.82 }, size = { 0.3, 0.04 },
       style = { font = "uifont", size = 22, colour = kCream, align = "left", valign = "centre" } }
label{ name = "totalTxt", at = { 0.7, 0.82 }, size = { 0.3, 0.04 },
       style = { font = "uifont", size = 22, colour = kCream, align = "right", valign = "centre" } }
scroll_list{ name = "scrollListLeaderboard", at = { 0.5, 0.5 }, size = { 0.7, 0.6 }, orientation = "vertical",
             rows = 10, scroll = "instant", item_template = "rankingRow", item_spacing = 0.005, item_width = 0.7,
             item_height = kRowHeight, neighbours = { down = "backBtn" } }
label{ name = "errorTxt", at = { 0.5, 0.5 }, size = { 0.6, 0.1 }, visible = false,
       style = { font = "uifont", size = 26, colour = kCream, align = "centre", valign = "centre", wrap = true } }

-- A row of six buttons across the board, and the seventh, shown only now and then, under them in the middle.
local kButtons = {
    { "prevBtn", "#leaderboards_prev", { left_shoulder = "click" } },
    { "nextBtn", "#leaderboards_next", { right_shoulder = "click" } },
    { "changeBtn", "#leaderboards_change", { y = "click" } },
    { "difficultyBtn", "#leaderboards_mode", { x = "click" } },
    { "pageBtn", "#leaderboards_board", { right_trigger = "click" } },
    { "backBtn", "#dialog_back", { b = "click" } },
}
local kViewHeight, kButtonHeight, kButtonStep = 0.036, 0.055, 0.12
local viewY = panel.Above(inside, kViewHeight)
local rowY = viewY + kViewHeight / 2 + 0.005 + kButtonHeight / 2
for index, entry in ipairs(kButtons) do
    local left, right = kButtons[index - 1], kButtons[index + 1]
    local x = 0.5 + (index - (#kButtons + 1) / 2) * kButtonStep
    button{ name = entry[1], at = { x, rowY }, size = { 0.11, kButtonHeight }, text = entry[2], style = kButtonText,
            textures = kButtonTextures, bindings = entry[3],
            neighbours = { left = left and left[1] or nil, right = right and right[1] or nil,
                           up = "scrollListLeaderboard" } }
end
button{ name = "viewGamerBtn", at = { 0.5, viewY }, size = { 0.16, kViewHeight }, text = "#leaderboards_view",
        style = kButtonText, textures = kButtonTextures, visible = false }
