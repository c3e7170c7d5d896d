-- The hub of the front end: the menu down the left, the player's picture on the right.
local kEntryText = { font = "uifont", size = 28, colour = { 236, 226, 204 }, align = "left", valign = "centre",
                     insets = { 0.02, 0 } }
local kEntryTextures = {
    active = { "menu_button.tex", colour = { 176, 138, 74, 230 } },
    inactive = { "menu_button.tex", colour = { 20, 18, 24, 150 } },
    pressed = { "menu_button.tex", colour = { 240, 196, 96, 255 } },
    disabled = { "menu_button.tex", colour = { 20, 18, 24, 90 } },
}
local kEntryStyles = { active = { colour = { 255, 244, 220 } }, disabled = { colour = { 120, 114, 104 } } }
local kLeft = 0.2
local kTop = 0.72
local kStep = 0.075
local kEntries = { "spBtn", "achievementsBtn", "leaderboardsBtn", "helpBtn", "aboutBtn", "unlockBtn", "promotedBtn",
                   "exitGameBtn" }
local kTexts = { spBtn = "#menu_single_player", achievementsBtn = "#menu_achievements",
                 leaderboardsBtn = "#menu_leaderboards", helpBtn = "#menu_help", aboutBtn = "#menu_about",
                 unlockBtn = "#menu_store", promotedBtn = "#menu_more_games", exitGameBtn = "#menu_exit" }

local function rowOf(index) return kTop - (index - 1) * kStep end

local function newIcon(name, at)
    return image{ name = name, at = at, size = { 0.03, 0.053 }, texture = "menu_new_icon.tex", visible = false }
end

image{ name = "tovak", at = { 0.74, 0.47 }, size = { 0.315, 0.84 }, texture = "tovak_main_art.tex",
       textures = { tovak_main_art = "tovak_main_art.tex" } }
for index, name in ipairs(kEntries) do
    button{ name = name, at = { kLeft, rowOf(index) }, size = { 0.3, 0.065 }, text = kTexts[name], style = kEntryText,
            textures = kEntryTextures, state_styles = kEntryStyles,
            neighbours = { up = kEntries[index - 1], down = kEntries[index + 1] } }
end
newIcon("campaignIcon", { kLeft + 0.13, rowOf(1) })
newIcon("DLCIcon", { kLeft + 0.13, rowOf(6) })

group{ name = "spSelectGroup", at = { 0.45, kTop - 0.04 }, visible = false, children = {
    image{ name = "board", size = { 0.22, 0.2 }, texture = "dialog_panel.tex" },
    image{ name = "spSelectBar", at = { 0, 0.04 }, size = { 0.2, 0.065 }, texture = "menu_button.tex",
           colour = { 176, 138, 74, 230 } },
    button{ name = "normalBtn", at = { 0, 0.04 }, size = { 0.2, 0.065 }, text = "#menu_mode_normal",
            style = kEntryText, neighbours = { down = "spSelectGroup.newGamePlusBtn" } },
    button{ name = "newGamePlusBtn", at = { 0, -0.04 }, size = { 0.2, 0.065 }, text = "#menu_mode_new_game_plus",
            style = kEntryText, neighbours = { up = "spSelectGroup.normalBtn" } },
    newIcon("normalIcon", { 0.085, 0.04 }),
    newIcon("newGamePlusIcon", { 0.085, -0.04 }),
} }

label{ name = "buildLabel", at = { 0.84, 0.96 }, size = { 0.3, 0.04 }, visible = false,
       style = { font = "uifont", size = 16, colour = { 200, 190, 170 }, align = "right", valign = "centre" } }
label{ name = "statusLabel", at = { 0.5, 0.08 }, size = { 0.6, 0.05 }, visible = false,
       style = { font = "uifont", size = 20, colour = { 236, 226, 204 }, align = "centre", valign = "centre" } }
