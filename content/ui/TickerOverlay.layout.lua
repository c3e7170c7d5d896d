-- A strip of news along the foot of the main menu.
image{ name = "bg", at = { 0.5, 0.025 }, size = { 1, 0.05 }, texture = "dialog_shade.tex", colour = { 0, 0, 0, 170 } }
label{ name = "ticker", at = { 0.5, 0.025 }, size = { 0.96, 0.05 }, text = "#ticker_news",
       style = { font = "uifont", size = 18, colour = { 200, 190, 170 }, align = "left", valign = "centre" } }
