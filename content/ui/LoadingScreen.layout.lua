-- A level's picture or movie while it loads, with a tip along the bottom and a turning mark at its left.
image{ name = "bg", at = { 0.5, 0.5 }, size = { 1, 1 }, visible = false }
movie{ name = "movie", at = { 0.5, 0.5 }, size = { 1, 1 }, visible = false,
       style = { font = "uifont", size = 26, colour = { 236, 226, 204 }, align = "centre", valign = "centre",
                 wrap = true } }
image{ name = "tipShade", at = { 0.5, 0.09 }, size = { 1, 0.12 }, texture = "dialog_shade.tex",
       colour = { 0, 0, 0, 170 } }
label{ name = "tiptext", at = { 0.5, 0.09 }, size = { 0.76, 0.1 },
       style = { font = "uifont", size = 28, colour = { 236, 226, 204 }, align = "centre", valign = "centre",
                 wrap = true } }
image{ name = "loadingMark", at = { 0.06, 0.09 }, size = { 0.04, 0.071 }, texture = "dialog_busy.tex" }
