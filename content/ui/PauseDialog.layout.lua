-- The pause menu: the level's stars, seals and scrolls beside a column of buttons, over the paused game.
local panel = dofile("lib/panel.lua")
local kText = { font = "uifont", size = 26, colour = { 40, 30, 20 }, align = "centre", valign = "centre" }
local kSmall = { font = "uifont", size = 18, colour = { 236, 226, 204 }, align = "centre", valign = "centre" }
local kButtonTextures = {
    active = { "dialog_button.tex", colour = { 240, 196, 96 } },
    inactive = { "dialog_button.tex", colour = { 150, 140, 124 } },
    pressed = { "dialog_button.tex", colour = { 255, 236, 170 } },
    disabled = { "dialog_button.tex", colour = { 80, 76, 70 } },
}
-- Each button sits one button's height below the last: the menu closes up when the commentary is not offered.
local kTop, kStep, kColumn = 0.775, 0.068, 0.28
local kOrder = { "resumeBtn", "helpOptionsBtn", "achievementsBtn", "scrollsBtn", "leaderboardsBtn", "commentaryBtn",
                 "restartCheckpointBtn", "restartBtn", "quitBtn" }
local kTexts = { "#pause_resume", "#pause_help", "#pause_achievements", "#pause_scrolls", "#pause_leaderboards",
                 "#pause_commentary", "#pause_restartcheckpoint", "#pause_restartlevel", "#pause_quit" }

image{ name = "shade", at = { 0.5, 0.5 }, size = { 1, 1 }, texture = "dialog_shade.tex", colour = { 0, 0, 0, 170 } }
local inside = panel.Board("board", { kColumn, 0.535 }, { 0.36, 0.81 })
label{ name = "titleTxt", at = { kColumn, panel.Below(inside, 0.055) }, size = { 0.3, 0.055 }, text = "#pause_title",
       style = { font = "uifont", size = 34, colour = { 240, 196, 96 }, align = "centre", valign = "centre" } }
for index, name in ipairs(kOrder) do
    button{ name = name, at = { kColumn, kTop - (index - 1) * kStep }, size = { 0.3, kStep }, text = kTexts[index],
            style = kText, textures = kButtonTextures,
            neighbours = { up = kOrder[index - 1], down = kOrder[index + 1] },
            bindings = name == "resumeBtn" and { b = "click" } or nil }
end

local function star(i, x)
    return group{ name = "star" .. i, at = { x, 0.08 }, children = {
        image{ name = "image", size = { 0.07, 0.124 }, texture = "star_locked.tex",
               textures = { locked = "star_locked.tex", unlocked = "star_unlocked.tex" } },
        label{ name = "score", at = { 0, -0.09 }, size = { 0.12, 0.04 }, style = kSmall } } }
end
local kSealText = { font = "uifont", size = 16, colour = { 236, 226, 204 }, align = "centre", valign = "top", wrap = true }
-- The outer seals' texts keep clear of the board's line.
local function seal(i)
    return group{ name = "seal" .. i, at = { -0.15 + 0.15 * i, -0.05 }, children = {
        image{ name = "image", size = { 0.06, 0.107 } },
        image{ name = "strikeImg", size = { 0.07, 0.012 }, texture = "dialog_shade.tex", colour = { 200, 40, 30 } },
        label{ name = "text", at = { 0, -0.09 }, size = { 0.145, 0.07 }, style = kSealText } } }
end
local function scroll(i)
    return group{ name = "scroll" .. i, at = { -0.1 + 0.1 * i, 0 }, children = {
        image{ name = "image", size = { 0.05, 0.089 }, texture = "scroll_locked.tex" } } }
end
group{ name = "levelInfo", at = { 0.7, 0.55 }, children = {
    image{ name = "panel", size = { 0.5, 0.7 }, texture = "dialog_panel.tex" },
    group{ name = "stars", at = { 0, 0.12 }, children = { star(0, -0.13), star(1, 0), star(2, 0.13) } },
    group{ name = "seals", children = { seal(0), seal(1), seal(2) } },
    group{ name = "scrolls", at = { 0, -0.235 }, children = { scroll(0), scroll(1), scroll(2) } },
    label{ name = "currentScore", at = { 0, 0.29 }, size = { 0.14, 0.04 }, style = kSmall },
    image{ name = "currentScoreArrow", at = { 0, 0.255 }, size = { 0.02, 0.036 }, texture = "list_arrow.tex",
           rotation = math.pi } } }
