-- The campaign's level chooser: the strip of one world's level pictures over its artwork, drawn by the screen in
-- "customDrawSelector"; the world's name with the worlds either side above it; the chosen level's box, which
-- crosses the screen as the selection moves; and the bar of buttons below.
local kTitle = { font = "uifont", size = 36, colour = { 240, 196, 96 }, align = "centre", valign = "centre" }
local kWorld = { font = "uifont", size = 20, colour = { 236, 226, 204 }, align = "centre", valign = "centre" }
local kName = { font = "uifont", size = 24, colour = { 255, 255, 255 }, align = "left", valign = "centre" }
local kDesc = { font = "uifont", size = 16, colour = { 255, 255, 255 }, align = "left", valign = "top", wrap = true }
local kScore = { font = "uifont", size = 16, colour = { 236, 226, 204 }, align = "centre", valign = "centre" }
local kButtonText = { font = "uifont", size = 22, colour = { 40, 30, 20 }, align = "centre", valign = "centre" }
local kHintText = { font = "uifont", size = 18, colour = { 236, 226, 204 }, align = "left", valign = "centre" }
local kButtonTextures = {
    active = { "dialog_button.tex", colour = { 240, 196, 96 } },
    inactive = { "dialog_button.tex", colour = { 150, 140, 124 } },
    pressed = { "dialog_button.tex", colour = { 255, 236, 170 } },
    disabled = { "dialog_button.tex", colour = { 80, 76, 70 } },
}
local kBarRow = 0.07
-- The bar's buttons end short of the lower right corner, where the saving icon shows.
local kButtonWidth = 0.12

local function barButton(name, x, text, neighbours, bindings)
    return button{ name = name, at = { x, kBarRow }, size = { kButtonWidth, 0.06 }, text = text, style = kButtonText,
                   textures = kButtonTextures, neighbours = neighbours, bindings = bindings }
end

local function hintButton(name, x)
    return button{ name = name, at = { x, kBarRow }, size = { 0.14, 0.05 }, style = kHintText, visible = false }
end

local function star(i, x)
    return group{ name = "star" .. i, at = { x, 0 }, children = {
        image{ name = "image", size = { 0.03, 0.053 },
               textures = { locked = "map/star_locked.tex", unlocked = "map/star_unlocked.tex" } },
        label{ name = "score", at = { 0, -0.045 }, size = { 0.08, 0.035 }, style = kScore } } }
end

-- A seal's text wraps under it, in the room between its neighbours.
local kSealText = { font = "uifont", size = 12, colour = { 236, 226, 204 }, align = "centre", valign = "top", wrap = true }
local function seal(i)
    return group{ name = "seal" .. i, at = { 0.1 * i, 0 }, children = {
        image{ name = "image", size = { 0.03, 0.053 } },
        image{ name = "strikeImg", size = { 0.035, 0.008 }, texture = "dialog_shade.tex", colour = { 200, 40, 30 },
               visible = false },
        label{ name = "text", at = { 0, -0.06 }, size = { 0.095, 0.065 }, style = kSealText } } }
end

local function scroll(i)
    return group{ name = "scroll" .. i, at = { 0.035 * i, 0 }, children = {
        image{ name = "image", size = { 0.03, 0.053 } } } }
end

local function worldGroup(name, x, arrow)
    return group{ name = name, at = { x, 0.93 }, visible = false, children = {
        label{ name = "name", at = { 0, -0.045 }, size = { 0.2, 0.04 }, style = kWorld },
        button{ name = "button", size = { 0.05, 0.06 }, text = arrow, style = kButtonText,
                textures = kButtonTextures } } }
end

custom{ name = "customDrawSelector", at = { 0.5, 0.57 }, size = { 1, 0.86 } }
image{ name = "birds", at = { -0.05, 0.8 }, size = { 0.08, 0.05 }, texture = "level_select/birds.tex" }
group{ name = "birdsEnd", at = { 1.05, 0.9 } }
label{ name = "title", at = { 0.5, 0.93 }, size = { 0.5, 0.07 }, style = kTitle }
worldGroup("prevWorldGrp", 0.1, "<")
worldGroup("nextWorldGrp", 0.9, ">")
group{ name = "infoBar", children = {
    -- Solid, so that the menu underneath does not show through below the strip.
    image{ name = "bar", at = { 0.5, kBarRow }, size = { 1, 0.14 }, texture = "dialog_shade.tex",
           colour = { 0, 0, 0, 255 } },
    -- The stars with the scrolls beside them, and the seals in a row below.
    group{ name = "infoBox", at = { 0.19, 0.665 }, children = {
        image{ name = "panel", size = { 0.34, 0.41 }, texture = "dialog_shade.tex", colour = { 0, 0, 0, 170 } },
        label{ name = "name", at = { 0, 0.17 }, size = { 0.32, 0.05 }, style = kName },
        label{ name = "desc", at = { 0, 0.105 }, size = { 0.32, 0.08 }, style = kDesc },
        group{ name = "scoreInfoBox", at = { 0, -0.005 }, children = {
            group{ name = "stars", children = { star(0, -0.12), star(1, -0.06), star(2, 0) } },
            group{ name = "scrolls", at = { 0.07, 0.01 }, visible = false,
                   children = { scroll(0), scroll(1), scroll(2) } },
            group{ name = "seals", at = { -0.1, -0.1 }, children = { seal(0), seal(1), seal(2) } },
            label{ name = "currentScore", at = { -0.12, 0.055 }, size = { 0.08, 0.03 }, style = kScore,
                   visible = false },
            image{ name = "currentScoreArrow", at = { -0.12, 0.035 }, size = { 0.012, 0.02 },
                   texture = "list_arrow.tex", rotation = math.pi, visible = false },
        } },
    } },
    hintButton("prevCampaignBtn", 0.09),
    hintButton("nextCampaignBtn", 0.24),
    image{ name = "campaignIcon", at = { 0.32, kBarRow }, size = { 0.025, 0.044 }, texture = "menu_new_icon.tex",
           visible = false },
    barButton("leaderboardBtn", 0.43, "#levelselect_leaderboards", { right = "infoBar.restartBtn" }, { x = "click" }),
    barButton("restartBtn", 0.56, "#levelselect_restart",
              { left = "infoBar.leaderboardBtn", right = "infoBar.selectBtn" }, { y = "click" }),
    barButton("selectBtn", 0.69, nil, { left = "infoBar.restartBtn", right = "infoBar.backBtn" },
              { a = "click" }),
    barButton("backBtn", 0.82, "#levelselect_back", { left = "infoBar.selectBtn" }, { b = "click" }),
} }
