-- A page of what else the workshop makes; it has nothing to press and waits to be closed.
image{ name = "shade", at = { 0.5, 0.5 }, size = { 1, 1 }, texture = "dialog_shade.tex", colour = { 0, 0, 0, 190 } }
image{ name = "board", at = { 0.5, 0.5 }, size = { 0.6, 0.5 }, texture = "dialog_panel.tex" }
image{ name = "art", at = { 0.5, 0.54 }, size = { 0.5, 0.2 }, texture = "promoted_banner.tex" }
label{ name = "titleTxt", at = { 0.5, 0.695 }, size = { 0.5, 0.07 }, text = "#promoted_title",
       style = { font = "uifont", size = 32, colour = { 240, 196, 96 }, align = "centre", valign = "centre" } }
label{ name = "bodyTxt", at = { 0.5, 0.355 }, size = { 0.52, 0.1 }, text = "#promoted_body",
       style = { font = "uifont", size = 22, colour = { 236, 226, 204 }, align = "centre", valign = "centre",
                 wrap = true } }
