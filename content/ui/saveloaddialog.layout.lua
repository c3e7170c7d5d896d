-- The prompts about the player's progress file: a heading, what happened, and up to three answers.
local kButtonText = { font = "uifont", size = 22, colour = { 40, 30, 20 }, align = "centre", valign = "centre" }
local kButtonTextures = {
    active = { "dialog_button.tex", colour = { 240, 196, 96 } },
    inactive = { "dialog_button.tex", colour = { 150, 140, 124 } },
    pressed = { "dialog_button.tex", colour = { 255, 236, 170 } },
    disabled = { "dialog_button.tex", colour = { 80, 76, 70 } },
}
local kButtonRow = 0.36

local function answer(name, x, neighbours)
    return button{ name = name, at = { x, kButtonRow }, size = { 0.17, 0.07 }, style = kButtonText,
                   textures = kButtonTextures, neighbours = neighbours }
end

image{ name = "shade", at = { 0.5, 0.5 }, size = { 1, 1 }, texture = "dialog_shade.tex", colour = { 0, 0, 0, 150 } }
image{ name = "board", at = { 0.5, 0.5 }, size = { 0.6, 0.46 }, texture = "dialog_panel.tex" }
label{ name = "headerTxt", at = { 0.5, 0.66 }, size = { 0.54, 0.07 },
       style = { font = "uifont", size = 30, colour = { 240, 196, 96 }, align = "centre", valign = "centre" } }
label{ name = "bodyTxt", at = { 0.5, 0.53 }, size = { 0.54, 0.17 },
       style = { font = "uifont", colour = { 236, 226, 204 }, align = "centre", valign = "centre", wrap = true } }
image{ name = "busyAnim", at = { 0.5, kButtonRow }, size = { 0.05, 0.089 }, texture = "dialog_busy.tex" }
answer("firstBtn", 0.31, { right = "secondBtn" })
answer("secondBtn", 0.5, { left = "firstBtn", right = "thirdBtn" })
answer("thirdBtn", 0.69, { left = "secondBtn" })
