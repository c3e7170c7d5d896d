-- The results of a campaign level: the level's name, score and honour at the top, the enemies one by one and then
-- the score rows in the middle, the level's stars, seals and scrolls below them, and the way on at the bottom.
local kCream = { 236, 226, 204 }
local kGold = { 237, 213, 120 }
local kButtonText = { font = "uifont", size = 22, colour = { 40, 30, 20 }, align = "centre", valign = "centre" }
local kButtonTextures = {
    active = { "dialog_button.tex", colour = { 240, 196, 96 } },
    inactive = { "dialog_button.tex", colour = { 150, 140, 124 } },
    pressed = { "dialog_button.tex", colour = { 255, 236, 170 } },
}
local kRowText = { font = "uifont", size = 24, colour = kGold, align = "right", valign = "centre" }
local kSmall = { font = "uifont", size = 16, colour = kCream, align = "centre", valign = "centre" }
local kButtonRow = 0.12

-- The tokens of a score row, by how many each stands for.
local kTallies = {}
for _, worth in ipairs({ 1, 2, 3, 4, 5, 10 }) do
    kTallies[tostring(worth)] = "postgame/tally_" .. worth .. ".tex"
end

templates = {
    group{ name = "goonCell", size = { 0.085, 0.26 }, children = {
        image{ name = "goonImg", size = { 0.075, 0.222 } },
        image{ name = "stateIcon", at = { 0.025, -0.095 }, size = { 0.03, 0.053 },
               textures = { none = "postgame/state_none.tex", distracted = "postgame/state_distracted.tex",
                            -- The two states that are known by their hashes alone.
                            alerted_qxdgbm4 = "postgame/state_alerted.tex",
                            dead_5dyc342 = "postgame/state_dead.tex" } } } },
    group{ name = "tally", size = { 0.03, 0.053 }, children = {
        image{ name = "image", size = { 0.028, 0.05 }, textures = kTallies } } },
}

-- The five score rows sit directly in "summaryGrp", each element named with its row's number: the row's tokens,
-- what they are, what each is worth and what the row adds.
local kRowNames = { "#postgame_row_score", "#postgame_row_undetected", "#postgame_row_distracted",
                    "#postgame_row_noalarm", "#postgame_row_nokill" }
local kRowName = { font = "uifont", size = 20, colour = kCream, align = "left", valign = "centre" }
local rows = {}
for index = 0, 4 do
    local y = 0.145 - index * 0.065
    rows[#rows + 1] = image{ name = "rowBack" .. index, at = { 0, y }, size = { 0.66, 0.055 },
                             texture = "dialog_shade.tex", colour = { 0, 0, 0, 90 } }
    rows[#rows + 1] = scroll_list{ name = "stateList" .. index, at = { -0.2, y }, size = { 0.22, 0.055 },
                                   orientation = "horizontal", rows = 7, item_template = "tally",
                                   item_width = 0.03, item_height = 0.053, item_spacing = 0.001 }
    rows[#rows + 1] = label{ name = "rowName" .. index, at = { -0.005, y }, size = { 0.17, 0.055 },
                             text = kRowNames[index + 1], style = kRowName }
    rows[#rows + 1] = label{ name = "bonusPer" .. index, at = { 0.15, y }, size = { 0.11, 0.06 }, style = kRowText }
    rows[#rows + 1] = label{ name = "bonusAmount" .. index, at = { 0.265, y }, size = { 0.11, 0.06 },
                             style = kRowText, visible = false }
    rows[#rows + 1] = image{ name = "bonusStrikeout" .. index, at = { 0.297, y }, size = { 0.05, 0.008 },
                             texture = "dialog_shade.tex", colour = { 200, 40, 40 }, visible = false }
end

local bucks = {}
for index = 0, 8 do
    bucks[#bucks + 1] = image{ name = "buck" .. index, at = { (index - 4) * 0.04, 0 }, size = { 0.032, 0.057 },
                               texture = "shop_bucks.tex", visible = false }
end

local function star(i, x)
    return group{ name = "star" .. i, at = { x, 0 }, children = {
        image{ name = "image", size = { 0.03, 0.053 },
               textures = { locked = "map/star_locked.tex", unlocked = "map/star_unlocked.tex" } },
        label{ name = "score", at = { 0, -0.045 }, size = { 0.08, 0.035 }, style = kSmall } } }
end

-- A seal's text is a sentence: it wraps beside its picture.
local kSealText = { font = "uifont", size = 16, colour = kCream, align = "left", valign = "centre", wrap = true }
local function seal(i)
    return group{ name = "seal" .. i, at = { 0.045 * i, 0 }, children = {
        image{ name = "image", size = { 0.03, 0.053 } },
        image{ name = "strikeImg", size = { 0.035, 0.008 }, texture = "dialog_shade.tex", colour = { 200, 40, 30 },
               visible = false },
        label{ name = "text", at = { 0.115, 0 }, size = { 0.19, 0.07 }, style = kSealText } } }
end

local function scroll(i)
    return group{ name = "scroll" .. i, at = { 0.035 * i, 0 }, children = {
        image{ name = "image", size = { 0.03, 0.053 } } } }
end

-- The buttons start under the panel's left edge and end short of the lower right corner, where the icon of a save
-- shows: the results are saved as they open.
local function footerButton(name, x, text, neighbours, bindings)
    return button{ name = name, at = { x, kButtonRow }, size = { 0.17, 0.07 }, text = text, style = kButtonText,
                   textures = kButtonTextures, neighbours = neighbours, bindings = bindings }
end

image{ name = "bg", at = { 0.5, 0.5 }, size = { 1, 1 }, texture = "dialog_shade.tex", colour = { 20, 18, 16 } }
image{ name = "panel", at = { 0.5, 0.56 }, size = { 0.84, 0.78 }, texture = "dialog_panel.tex" }
label{ name = "levelNameTxt", at = { 0.5, 0.89 }, size = { 0.7, 0.07 },
       style = { font = "uifont", size = 36, colour = kGold, align = "centre", valign = "centre" } }
group{ name = "scoreGrp", at = { 0.5, 0.8 }, children = {
    label{ name = "scoreTxt", size = { 0.4, 0.07 },
           style = { font = "uifont", size = 40, colour = kCream, align = "centre", valign = "centre" } } } }
group{ name = "levelHonor", at = { 0.8, 0.8 }, children = {
    image{ name = "icon", at = { -0.05, 0 }, size = { 0.032, 0.057 }, texture = "shop_bucks.tex" },
    label{ name = "countTxt", at = { 0.02, 0 }, size = { 0.1, 0.06 },
           style = { font = "uifont", size = 28, colour = kGold, align = "left", valign = "centre" } } } }
group{ name = "tovakBucks", at = { 0.5, 0.715 }, children = bucks }
grid{ name = "goonGrid", at = { 0.5, 0.48 }, size = { 0.6, 0.28 }, columns = 7, item_template = "goonCell",
      column_gap = 0.0, row_gap = 0.0 }
group{ name = "summaryGrp", at = { 0.5, 0.48 }, visible = false, children = rows }
group{ name = "navArrows", at = { 0.5, 0.48 }, visible = false, children = {
    image{ name = "arrowLeft", at = { -0.36, 0 }, size = { 0.03, 0.053 }, texture = "list_arrow.tex",
           rotation = math.pi / 2 },
    image{ name = "arrowRight", at = { 0.36, 0 }, size = { 0.03, 0.053 }, texture = "list_arrow.tex",
           rotation = -math.pi / 2 } } }
group{ name = "levelInfo", at = { 0.4, 0.272 }, children = {
    group{ name = "stars", children = { star(0, -0.06), star(1, 0), star(2, 0.06) } },
    group{ name = "seals", at = { 0.15, 0 }, children = { seal(0), seal(1), seal(2) } },
    group{ name = "scrolls", at = { 0.38, 0 }, visible = false, children = { scroll(0), scroll(1), scroll(2) } },
    label{ name = "currentScore", at = { -0.06, 0.05 }, size = { 0.08, 0.03 }, style = kSmall, visible = false },
    image{ name = "currentScoreArrow", at = { -0.06, 0.032 }, size = { 0.012, 0.02 }, texture = "list_arrow.tex",
           rotation = math.pi, visible = false } } }
footerButton("quitBtn", 0.165, "#postgame_quit", { right = "levelSelectBtn" }, { b = "click" })
footerButton("levelSelectBtn", 0.37, "#postgame_levelselect", { left = "quitBtn", right = "leaderboardsBtn" },
             { x = "click" })
footerButton("leaderboardsBtn", 0.575, "#postgame_leaderboards", { left = "levelSelectBtn", right = "nextBtn" },
             { y = "click" })
footerButton("nextBtn", 0.78, "#postgame_skip", { left = "leaderboardsBtn" }, { a = "click" })
