-- Asks whether to skip what plays; any other key first shows a hint of how to.
local kButtonText = { font = "uifont", size = 24, colour = { 40, 30, 20 }, align = "centre", valign = "centre" }
local kButtonTextures = {
    active = { "dialog_button.tex", colour = { 240, 196, 96 } },
    inactive = { "dialog_button.tex", colour = { 150, 140, 124 } },
    pressed = { "dialog_button.tex", colour = { 255, 236, 170 } },
}

group{ name = "modal", at = { 0.5, 0.5 }, children = {
    image{ name = "board", size = { 0.42, 0.3 }, texture = "dialog_panel.tex" },
    label{ name = "questionTxt", at = { 0, 0.05 }, size = { 0.38, 0.1 }, text = "#skipmovie_question",
           style = { font = "uifont", size = 32, colour = { 236, 226, 204 }, align = "centre", valign = "centre" } },
    button{ name = "yesBtn", at = { -0.09, -0.07 }, size = { 0.16, 0.07 }, text = "#dialog_yes", style = kButtonText,
            textures = kButtonTextures, neighbours = { right = "modal.noBtn" }, bindings = { a = "click" } },
    button{ name = "noBtn", at = { 0.09, -0.07 }, size = { 0.16, 0.07 }, text = "#dialog_no", style = kButtonText,
            textures = kButtonTextures, neighbours = { left = "modal.yesBtn" }, bindings = { b = "click" } },
} }
label{ name = "skipTxt", at = { 0.85, 0.06 }, size = { 0.28, 0.06 }, text = "#skipmovie_hint",
       style = { font = "uifont", size = 24, colour = { 236, 226, 204 }, align = "right", valign = "centre" } }
