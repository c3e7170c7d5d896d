-- About the game: its credits, and its pages on the web, one button each, top to bottom.
local panel = dofile("lib/panel.lua")
local kGold = { 240, 196, 96 }
local kButtonText = { font = "uifont", size = 24, colour = { 40, 30, 20 }, align = "centre", valign = "centre" }
local kButtonTextures = {
    active = { "dialog_button.tex", colour = kGold },
    inactive = { "dialog_button.tex", colour = { 150, 140, 124 } },
    pressed = { "dialog_button.tex", colour = { 255, 236, 170 } },
}
local kOrder = { "creditsBtn", "websiteBtn", "twitterBtn", "facebookBtn", "forumsBtn", "closeBtn" }
local kTexts = { "#about_credits", "#about_website", "#about_news", "#about_community", "#about_forums", "#about_close" }

image{ name = "shade", at = { 0.5, 0.5 }, size = { 1, 1 }, texture = "dialog_shade.tex", colour = { 0, 0, 0, 170 } }
local inside = panel.Board("board", { 0.5, 0.5 }, { 0.4, 0.82 })
label{ name = "titleTxt", at = { 0.5, panel.Below(inside, 0.06) }, size = { 0.36, 0.06 }, text = "#about_title",
       style = { font = "uifont", size = 32, colour = kGold, align = "centre", valign = "centre" } }
label{ name = "bodyTxt", at = { 0.5, 0.755 }, size = { 0.34, 0.06 }, text = "#about_body",
       style = { font = "uifont", size = 20, colour = { 236, 226, 204 }, align = "centre", valign = "centre",
                 wrap = true } }
for index, name in ipairs(kOrder) do
    local last = index == #kOrder
    button{ name = name, at = { 0.5, 0.68 - (index - 1) * 0.09 - (last and 0.02 or 0) }, size = { 0.22, 0.075 },
            text = kTexts[index], style = kButtonText, textures = kButtonTextures,
            neighbours = { up = kOrder[index - 1], down = kOrder[index + 1] },
            bindings = last and { b = "click" } or nil }
end
