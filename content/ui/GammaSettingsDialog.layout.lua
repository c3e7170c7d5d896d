-- Asks for the display's gamma before the first campaign: a spinner in hundredths, previewed as it moves.
local kText = { font = "uifont", colour = { 236, 226, 204 }, align = "centre", valign = "centre", wrap = true }
local kButtonText = { font = "uifont", size = 24, colour = { 40, 30, 20 }, align = "centre", valign = "centre" }
local kButtonTextures = {
    active = { "dialog_button.tex", colour = { 240, 196, 96 } },
    inactive = { "dialog_button.tex", colour = { 150, 140, 124 } },
    pressed = { "dialog_button.tex", colour = { 255, 236, 170 } },
    disabled = { "dialog_button.tex", colour = { 80, 76, 70 } },
}
local kArrow = { font = "uifont", size = 32, colour = { 240, 196, 96 }, align = "centre", valign = "centre" }

image{ name = "shade", at = { 0.5, 0.5 }, size = { 1, 1 }, texture = "dialog_shade.tex", colour = { 0, 0, 0, 200 } }
image{ name = "board", at = { 0.5, 0.5 }, size = { 0.56, 0.6 }, texture = "dialog_panel.tex" }
label{ name = "headerTxt", at = { 0.5, 0.74 }, size = { 0.5, 0.07 }, text = "#gamma_header",
       style = { font = "uifont", size = 32, colour = { 240, 196, 96 }, align = "centre", valign = "centre" } }
label{ name = "bodyTxt", at = { 0.5, 0.62 }, size = { 0.48, 0.14 }, text = "#gamma_body", style = kText }
-- Five steps of grey, from black to white, to judge the gamma by.
image{ name = "black", at = { 0.38, 0.48 }, size = { 0.05, 0.08 }, texture = "dialog_shade.tex", colour = { 0, 0, 0 } }
image{ name = "dark", at = { 0.44, 0.48 }, size = { 0.05, 0.08 }, texture = "dialog_shade.tex", colour = { 32, 32, 32 } }
image{ name = "grey", at = { 0.5, 0.48 }, size = { 0.05, 0.08 }, texture = "dialog_shade.tex", colour = { 128, 128, 128 } }
image{ name = "light", at = { 0.56, 0.48 }, size = { 0.05, 0.08 }, texture = "dialog_shade.tex", colour = { 200, 200, 200 } }
image{ name = "white", at = { 0.62, 0.48 }, size = { 0.05, 0.08 }, texture = "dialog_shade.tex", colour = { 255, 255, 255 } }
label{ name = "leftArrow", at = { 0.4, 0.36 }, size = { 0.04, 0.07 }, text = "◀", style = kArrow }
label{ name = "rightArrow", at = { 0.6, 0.36 }, size = { 0.04, 0.07 }, text = "▶", style = kArrow }
numeric_spinner{ name = "gammaSpinner", at = { 0.5, 0.36 }, size = { 0.24, 0.07 }, minimum = 0, maximum = 100,
                 parts = { leftarrow = { offset = { -0.42, 0 }, size = { 0.16, 1 } },
                           rightarrow = { offset = { 0.42, 0 }, size = { 0.16, 1 } },
                           label = { size = { 0.6, 1 } } },
                 style = { font = "uifont", size = 32, colour = { 236, 226, 204 }, align = "centre", valign = "centre" },
                 neighbours = { down = "acceptBtn" } }
-- The cancel button is hidden whenever the dialog opens, so accept stands alone in the middle.
button{ name = "acceptBtn", at = { 0.5, 0.27 }, size = { 0.16, 0.07 }, text = "#settings_accept", style = kButtonText,
        textures = kButtonTextures, neighbours = { up = "gammaSpinner", right = "cancelBtn" } }
button{ name = "cancelBtn", at = { 0.5, 0.27 }, size = { 0.16, 0.07 }, text = "#dialog_cancel", style = kButtonText,
        textures = kButtonTextures, neighbours = { up = "gammaSpinner", left = "acceptBtn" } }
