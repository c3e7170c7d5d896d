-- The results of a sandbox level: a word that it is over, and the way back to the title.
local kButtonText = { font = "uifont", size = 24, colour = { 40, 30, 20 }, align = "centre", valign = "centre" }

image{ name = "shade", at = { 0.5, 0.5 }, size = { 1, 1 }, texture = "dialog_shade.tex", colour = { 0, 0, 0, 200 } }
image{ name = "board", at = { 0.5, 0.5 }, size = { 0.5, 0.4 }, texture = "dialog_panel.tex" }
label{ name = "titleTxt", at = { 0.5, 0.62 }, size = { 0.44, 0.07 }, text = "#postgame_title",
       style = { font = "uifont", size = 34, colour = { 240, 196, 96 }, align = "centre", valign = "centre" } }
label{ name = "bodyTxt", at = { 0.5, 0.52 }, size = { 0.44, 0.08 }, text = "#postgame_body",
       style = { font = "uifont", size = 22, colour = { 236, 226, 204 }, align = "centre", valign = "centre" } }
button{ name = "BTN_quit", at = { 0.5, 0.39 }, size = { 0.24, 0.075 }, text = "#postgame_quit", style = kButtonText,
        textures = {
            active = { "dialog_button.tex", colour = { 240, 196, 96 } },
            inactive = { "dialog_button.tex", colour = { 150, 140, 124 } },
            pressed = { "dialog_button.tex", colour = { 255, 236, 170 } },
        },
        bindings = { a = "click" } }
