-- The map over the paused level: the explored outline in the middle, the level's name and objectives above it, its
-- stars, seals and scrolls below, and the buttons that go back to play.
local kTitle = { font = "uifont", size = 32, colour = { 240, 196, 96 }, align = "centre", valign = "centre" }
local kText = { font = "uifont", size = 20, colour = { 236, 226, 204 }, align = "left", valign = "centre" }
local kScore = { font = "uifont", size = 16, colour = { 236, 226, 204 }, align = "centre", valign = "centre" }
local kButtonText = { font = "uifont", size = 24, colour = { 40, 30, 20 }, align = "centre", valign = "centre" }
local kButtonTextures = {
    active = { "dialog_button.tex", colour = { 240, 196, 96 } },
    inactive = { "dialog_button.tex", colour = { 150, 140, 124 } },
    pressed = { "dialog_button.tex", colour = { 255, 236, 170 } },
    disabled = { "dialog_button.tex", colour = { 80, 76, 70 } },
}

local function star(i, x)
    return group{ name = "star" .. i, at = { x, 0 }, children = {
        image{ name = "image", size = { 0.03, 0.053 },
               textures = { locked = "map/star_locked.tex", unlocked = "map/star_unlocked.tex" } },
        label{ name = "score", at = { 0, -0.045 }, size = { 0.08, 0.035 }, style = kScore } } }
end

-- A seal's text wraps under it, in the room between its neighbours.
local kSealText = { font = "uifont", size = 12, colour = { 236, 226, 204 }, align = "centre", valign = "top", wrap = true }
local function seal(i)
    return group{ name = "seal" .. i, at = { 0.08 * i, 0 }, children = {
        image{ name = "image", size = { 0.03, 0.053 } },
        image{ name = "strikeImg", size = { 0.035, 0.008 }, texture = "dialog_shade.tex", colour = { 200, 40, 30 },
               visible = false },
        label{ name = "text", at = { 0, -0.06 }, size = { 0.078, 0.06 }, style = kSealText } } }
end

local function scroll(i)
    return group{ name = "scroll" .. i, at = { 0.035 * i, 0 }, children = {
        image{ name = "image", size = { 0.025, 0.045 } } } }
end

-- The objectives list: ten rows, and under them the row that presents a new objective for a few seconds before it
-- takes its place in the list.
local kObjective = { font = "uifont", size = 16, colour = { 255, 255, 255 }, align = "left", valign = "centre" }
local function objectiveRow(name, at)
    return group{ name = name, at = at, visible = false, children = {
        group{ name = "icon", at = { -0.11, 0 }, children = {
            image{ name = "image", size = { 0.018, 0.032 }, textures = { kill = "objectives/bullet.tex" } } } },
        label{ name = "labelTxt", size = { 0.2, 0.035 }, style = kObjective },
        image{ name = "strikeImg", size = { 0.2, 0.004 }, texture = "dialog_shade.tex", colour = { 220, 220, 220 },
               visible = false } } }
end

image{ name = "shade", at = { 0.5, 0.5 }, size = { 1, 1 }, texture = "dialog_shade.tex", colour = { 0, 0, 0, 190 } }
label{ name = "levelTxt", at = { 0.5, 0.9 }, size = { 0.6, 0.07 }, style = kTitle }
label{ name = "objectivesTxt", at = { 0.13, 0.84 }, size = { 0.22, 0.04 }, text = "#map_objectives", style = kText }
-- The frame's wood under the map: past the level's frame a zoomed out view shows more of it, not the level below.
image{ name = "mapBack", at = { 0.6, 0.5 }, size = { 0.7, 0.6 }, texture = "dialog_shade.tex", colour = { 42, 31, 20 } }
custom{ name = "mapDraw", at = { 0.6, 0.5 }, size = { 0.7, 0.6 } }
for i = 0, 9 do
    objectiveRow("obj" .. i, { 0.14, 0.78 - 0.036 * i })
end
objectiveRow("objNew", { 0.14, 0.40 })
-- Left of the buttons: the stars, the seals with their texts, then the scrolls.
group{ name = "levelInfo", at = { 0.25, 0.1 }, children = {
    group{ name = "stars", children = { star(0, -0.1), star(1, -0.02), star(2, 0.06) } },
    group{ name = "seals", at = { 0.16, 0.01 }, children = { seal(0), seal(1), seal(2) } },
    group{ name = "scrolls", at = { 0.38, 0.01 }, children = { scroll(0), scroll(1), scroll(2) } },
    label{ name = "currentScore", at = { -0.1, 0.06 }, size = { 0.08, 0.03 }, style = kScore, visible = false },
    image{ name = "currentScoreArrow", at = { -0.1, 0.038 }, size = { 0.012, 0.02 }, texture = "list_arrow.tex",
           rotation = math.pi, visible = false },
} }
button{ name = "resumeBtn", at = { 0.78, 0.1 }, size = { 0.12, 0.06 }, text = "#map_resume", style = kButtonText,
        textures = kButtonTextures, neighbours = { right = "backBtn" } }
button{ name = "backBtn", at = { 0.91, 0.1 }, size = { 0.12, 0.06 }, text = "#map_back", style = kButtonText,
        textures = kButtonTextures, neighbours = { left = "resumeBtn" }, bindings = { b = "click" } }
