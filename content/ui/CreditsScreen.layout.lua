-- The credits: the movies fill the screen, and the lines made from the templates scroll up it between them.
local kLight = { 236, 226, 204 }
local kGold = { 240, 196, 96 }

templates = {
    -- A line's top stands where its height in the credits begins: a low header keeps clear of the line after it.
    group{ name = "Header", size = { 0.8, 0.05 }, children = {
        label{ name = "txt", size = { 0.8, 0.05 },
               style = { font = "uifont", size = 32, colour = kGold, align = "centre", valign = "centre" } },
    } },
    group{ name = "Single", size = { 0.8, 0.07 }, children = {
        label{ name = "txt", size = { 0.8, 0.07 },
               style = { font = "uifont", size = 24, colour = kLight, align = "centre", valign = "centre" } },
    } },
    group{ name = "Double", size = { 0.8, 0.07 }, children = {
        label{ name = "leftTxt", at = { -0.205, 0 }, size = { 0.39, 0.07 },
               style = { font = "uifont", size = 24, colour = kGold, align = "right", valign = "centre" } },
        label{ name = "rightTxt", at = { 0.205, 0 }, size = { 0.39, 0.07 },
               style = { font = "uifont", size = 24, colour = kLight, align = "left", valign = "centre" } },
    } },
}

-- Black behind everything, so that the lines scroll over nothing of the screens below.
image{ name = "backdrop", at = { 0.5, 0.5 }, size = { 1, 1 }, texture = "dialog_shade.tex", colour = { 0, 0, 0, 255 } }
movie{ name = "movie", at = { 0.5, 0.5 }, size = { 1, 1 },
       style = { font = "uifont", size = 24, colour = kLight, align = "centre", valign = "centre" } }
