-- The shop: three category grids, the selected item's details, the honour to spend and four buttons.
local panel = dofile("lib/panel.lua")
local kCream = { 236, 226, 204 }
local kGold = { 237, 213, 120 }
local kButtonText = { font = "uifont", size = 22, colour = { 40, 30, 20 }, align = "centre", valign = "centre" }
local kButtonTextures = {
    active = { "dialog_button.tex", colour = { 240, 196, 96 } },
    inactive = { "dialog_button.tex", colour = { 150, 140, 124 } },
    pressed = { "dialog_button.tex", colour = { 255, 236, 170 } },
    disabled = { "dialog_button.tex", colour = { 80, 76, 70 } },
}
local kCell = { 0.075, 0.1333 }
local kTitle = { font = "uifont", size = 28, colour = kCream, align = "centre", valign = "centre" }

templates = {
    group{ name = "shopCell", size = kCell, children = {
        image{ name = "back", size = { 0.07, 0.1244 }, texture = "shop_cell.tex", colour = { 150, 140, 124 } },
        image{ name = "icon", size = { 0.055, 0.0978 } },
        image{ name = "lockedImg", size = { 0.035, 0.0622 }, texture = "shop_lock.tex", visible = false },
        image{ name = "upgradeImg", at = { 0.024, 0.042 }, size = { 0.02, 0.0356 }, texture = "shop_upgrade.tex",
               visible = false },
        image{ name = "newImg", at = { -0.018, 0.05 }, size = { 0.03, 0.0267 }, texture = "shop_new.tex",
               visible = false },
        image{ name = "selectedImg", size = { 0.075, 0.1333 }, texture = "shop_cell.tex", colour = kGold,
               visible = false },
        label{ name = "buyImg", at = { 0, -0.052 }, size = { 0.075, 0.03 }, visible = false,
               style = { font = "uifont", size = 14, colour = kGold, align = "centre", valign = "centre" } },
    } },
}

image{ name = "bg", at = { 0.5, 0.5 }, size = { 1, 1 }, texture = "dialog_shade.tex", colour = { 28, 24, 20 } }
label{ name = "header", at = { 0.3, 0.93 }, size = { 0.5, 0.08 }, text = "#shop_title",
       style = { font = "uifont", size = 36, colour = kGold, align = "left", valign = "centre" } }
image{ name = "bucks", at = { 0.86, 0.93 }, size = { 0.04, 0.0711 }, texture = "shop_bucks.tex" }
label{ name = "honourTotal", at = { 0.93, 0.93 }, size = { 0.1, 0.07 },
       style = { font = "uifont", size = 32, colour = kGold, align = "left", valign = "centre" } }

label{ name = "title0", at = { 0.15, 0.83 }, size = { 0.24, 0.05 }, style = kTitle }
grid{ name = "grid0", at = { 0.15, 0.52 }, size = { 0.24, 0.54 }, columns = 3, column_gap = 0.005, row_gap = 0.005,
      item_template = "shopCell", neighbours = { right = "grid1", down = "purchaseBtn" } }
label{ name = "title1", at = { 0.365, 0.83 }, size = { 0.16, 0.05 }, style = kTitle }
-- The upgrades hold one item: a single column ends its row there, so Right goes on to the costumes.
grid{ name = "grid1", at = { 0.365, 0.52 }, size = { 0.16, 0.54 }, columns = 1, column_gap = 0.005, row_gap = 0.005,
      item_template = "shopCell", neighbours = { left = "grid0", right = "grid2", down = "purchaseBtn" } }
label{ name = "title2", at = { 0.54, 0.83 }, size = { 0.16, 0.05 }, style = kTitle }
grid{ name = "grid2", at = { 0.54, 0.52 }, size = { 0.16, 0.54 }, columns = 2, column_gap = 0.005, row_gap = 0.005,
      item_template = "shopCell", neighbours = { left = "grid1", down = "purchaseBtn" } }

-- The picture hangs from the board's line, the price stands on it.
local inside = panel.Board("panel", { 0.81, 0.5 }, { 0.33, 0.66 })
local pictureY, priceY = panel.Below(inside, 0.2133), panel.Above(inside, 0.0533)
image{ name = "detailsImage", at = { 0.81, pictureY }, size = { 0.12, 0.2133 } }
image{ name = "detailsLocked", at = { 0.81, pictureY }, size = { 0.07, 0.1244 }, texture = "shop_lock.tex",
       visible = false }
image{ name = "detailsUpgrade", at = { 0.885, pictureY + 0.07 }, size = { 0.04, 0.0711 }, texture = "shop_upgrade.tex",
       visible = false }
label{ name = "detailsTitle", at = { 0.81, 0.51 }, size = { 0.3, 0.06 },
       style = { font = "uifont", size = 28, colour = kGold, align = "centre", valign = "centre" } }
label{ name = "detailsText", at = { 0.81, 0.385 }, size = { 0.29, 0.17 },
       style = { font = "uifont", size = 20, colour = kCream, align = "left", valign = "top", wrap = true } }
image{ name = "priceBucks", at = { 0.775, priceY }, size = { 0.03, 0.0533 }, texture = "shop_bucks.tex" }
label{ name = "detailsPrice", at = { 0.835, priceY }, size = { 0.08, 0.05 },
       style = { font = "uifont", size = 28, colour = { 255, 255, 255 }, align = "left", valign = "centre" } }

button{ name = "detailsBtn", at = { 0.25, 0.08 }, size = { 0.15, 0.07 }, style = kButtonText,
        textures = kButtonTextures, neighbours = { right = "purchaseBtn", up = "grid0" } }
button{ name = "purchaseBtn", at = { 0.45, 0.08 }, size = { 0.15, 0.07 }, style = kButtonText,
        textures = kButtonTextures, neighbours = { left = "detailsBtn", right = "doneBtn", up = "grid2" } }
button{ name = "doneBtn", at = { 0.65, 0.08 }, size = { 0.15, 0.07 }, style = kButtonText,
        textures = kButtonTextures, neighbours = { left = "purchaseBtn", up = "grid2" } }
button{ name = "backBtn", at = { 0.85, 0.08 }, size = { 0.15, 0.07 }, text = "#dialog_back", style = kButtonText,
        textures = kButtonTextures, visible = false }
