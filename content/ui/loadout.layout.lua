-- The loadout: three panels, one for each step, with a list of the unlocks that fit the slot and the selected
-- one's details; next, back and details below.
local kCream = { 236, 226, 204 }
local kGold = { 237, 213, 120 }
local kButtonText = { font = "uifont", size = 22, colour = { 40, 30, 20 }, align = "centre", valign = "centre" }
local kButtonTextures = {
    active = { "dialog_button.tex", colour = { 240, 196, 96 } },
    inactive = { "dialog_button.tex", colour = { 150, 140, 124 } },
    pressed = { "dialog_button.tex", colour = { 255, 236, 170 } },
    disabled = { "dialog_button.tex", colour = { 80, 76, 70 } },
}

templates = {
    group{ name = "equipRow", size = { 0.08, 0.1333 }, children = {
        image{ name = "back", size = { 0.075, 0.1244 }, texture = "shop_cell.tex", colour = { 150, 140, 124 } },
        image{ name = "icon", size = { 0.06, 0.1067 } },
        image{ name = "lockedImg", size = { 0.035, 0.0622 }, texture = "shop_lock.tex", visible = false },
        image{ name = "newImg", at = { -0.02, 0.05 }, size = { 0.03, 0.0267 }, texture = "shop_new.tex",
               visible = false },
        image{ name = "selectedImg", size = { 0.08, 0.1333 }, texture = "shop_cell.tex", colour = kGold,
               visible = false },
    } },
    group{ name = "slotPanel", size = { 0.3, 0.72 }, children = {
        image{ name = "back", size = { 0.3, 0.72 }, texture = "dialog_panel.tex" },
        label{ name = "title", at = { 0, 0.3 }, size = { 0.28, 0.06 },
               style = { font = "uifont", size = 28, colour = kGold, align = "centre", valign = "centre" } },
        scroll_list{ name = "list", at = { 0, 0.19 }, size = { 0.27, 0.15 }, orientation = "horizontal", rows = 3,
                     item_template = "equipRow", item_spacing = 0.005, item_width = 0.08, item_height = 0.1333 },
        image{ name = "detailIcon", at = { 0, 0.0 }, size = { 0.09, 0.16 }, visible = false },
        image{ name = "detailPreview", at = { 0, 0.0 }, size = { 0.12, 0.2133 }, visible = false },
        image{ name = "detailLocked", at = { 0, 0.0 }, size = { 0.06, 0.1067 }, texture = "shop_lock.tex",
               visible = false },
        image{ name = "trackingIcon0", at = { -0.06, 0.0 }, size = { 0.04, 0.0711 }, visible = false },
        image{ name = "trackingIcon1", at = { 0, 0.0 }, size = { 0.04, 0.0711 }, visible = false },
        image{ name = "trackingIcon2", at = { 0.06, 0.0 }, size = { 0.04, 0.0711 }, visible = false },
        label{ name = "detailTitle", at = { 0, -0.14 }, size = { 0.28, 0.05 },
               style = { font = "uifont", size = 24, colour = kGold, align = "centre", valign = "centre" } },
        label{ name = "detailText", at = { 0, -0.25 }, size = { 0.27, 0.16 },
               style = { font = "uifont", size = 18, colour = kCream, align = "left", valign = "top", wrap = true } },
    } },
}

image{ name = "bg", at = { 0.5, 0.5 }, size = { 1, 1 }, texture = "dialog_shade.tex", colour = { 28, 24, 20 } }
image{ name = "packIcon", at = { 0.06, 0.93 }, size = { 0.04, 0.0711 }, texture = "loadout_icon.tex" }
label{ name = "header", at = { 0.35, 0.93 }, size = { 0.5, 0.08 }, text = "#loadout_title",
       style = { font = "uifont", size = 36, colour = kGold, align = "left", valign = "centre" } }
instance{ name = "slot0", template = "slotPanel", at = { 0.17, 0.5 } }
instance{ name = "slot1", template = "slotPanel", at = { 0.5, 0.5 } }
instance{ name = "slot2", template = "slotPanel", at = { 0.83, 0.5 } }
button{ name = "detailsBtn", at = { 0.3, 0.06 }, size = { 0.15, 0.07 }, text = "#loadout_details", style = kButtonText,
        textures = kButtonTextures, neighbours = { right = "backBtn" } }
button{ name = "backBtn", at = { 0.5, 0.06 }, size = { 0.15, 0.07 }, text = "#dialog_back", style = kButtonText,
        textures = kButtonTextures, neighbours = { left = "detailsBtn", right = "nextBtn" } }
button{ name = "nextBtn", at = { 0.7, 0.06 }, size = { 0.15, 0.07 }, style = kButtonText, textures = kButtonTextures,
        neighbours = { left = "backBtn" } }
