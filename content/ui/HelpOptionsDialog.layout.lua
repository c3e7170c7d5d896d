-- The help menu: how to play, the controls, the settings, the credits, and the way back.
local kButtonText = { font = "uifont", size = 24, colour = { 40, 30, 20 }, align = "centre", valign = "centre" }
local kButtonTextures = {
    active = { "dialog_button.tex", colour = { 240, 196, 96 } },
    inactive = { "dialog_button.tex", colour = { 150, 140, 124 } },
    pressed = { "dialog_button.tex", colour = { 255, 236, 170 } },
    disabled = { "dialog_button.tex", colour = { 80, 76, 70 } },
}
local kNames = { "howToPlayBtn", "controlsBtn", "settingsBtn", "creditsBtn", "closeBtn" }
local kTexts = { "#help_howtoplay", "#help_controls", "#help_settings", "#help_credits", "#help_close" }

image{ name = "shade", at = { 0.5, 0.5 }, size = { 1, 1 }, texture = "dialog_shade.tex", colour = { 0, 0, 0, 170 } }
image{ name = "board", at = { 0.5, 0.5 }, size = { 0.34, 0.66 }, texture = "dialog_panel.tex" }
label{ name = "headerTxt", at = { 0.5, 0.76 }, size = { 0.3, 0.07 }, text = "#help_header",
       style = { font = "uifont", size = 32, colour = { 240, 196, 96 }, align = "centre", valign = "centre" } }
for i, name in ipairs(kNames) do
    button{ name = name, at = { 0.5, 0.66 - (i - 1) * 0.1 }, size = { 0.24, 0.075 }, text = kTexts[i],
            style = kButtonText, textures = kButtonTextures,
            neighbours = { up = kNames[i - 1], down = kNames[i + 1] },
            bindings = name == "closeBtn" and { b = "click" } or nil }
end
