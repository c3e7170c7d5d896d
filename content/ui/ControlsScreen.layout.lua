-- The controls: the keyboard's keys, which the player rebinds by clicking a row, and a picture of the pad's.
local panel = dofile("lib/panel.lua")
local kCaption = { font = "uifont", size = 24, colour = { 236, 226, 204 }, align = "left", valign = "centre" }
-- A centred label counts its lines by the ink it draws, and a dash alone would count none and sink to the bottom:
-- the key texts hang from the top of their boxes instead, lowered so that their one line sits in the row's middle.
local kKey = { font = "uifont", size = 24, colour = { 255, 255, 255 }, align = "left", valign = "top" }
local kKeyHeight = 0.08
local kKeyDrop = (kKeyHeight - kKey.size / 720) / 2
local kButtonText = { font = "uifont", size = 24, colour = { 40, 30, 20 }, align = "centre", valign = "centre" }
local kButtonTextures = {
    active = { "dialog_button.tex", colour = { 240, 196, 96 } },
    inactive = { "dialog_button.tex", colour = { 150, 140, 124 } },
    pressed = { "dialog_button.tex", colour = { 255, 236, 170 } },
    disabled = { "dialog_button.tex", colour = { 80, 76, 70 } },
}
local kSlotTextures = {
    active = { "dialog_button.tex", colour = { 120, 92, 48, 200 } },
    inactive = { "dialog_button.tex", colour = { 60, 48, 36, 120 } },
    pressed = { "dialog_button.tex", colour = { 160, 120, 60, 220 } },
    disabled = { "dialog_button.tex", colour = { 40, 36, 30, 120 } },
}

-- The slots in the order that down walks them; the item names get their numbers from the game.
local kSlots = {
    { "moveUp", "#controls_up" }, { "moveDown", "#controls_down" }, { "moveLeft", "#controls_left" },
    { "moveRight", "#controls_right" }, { "run", "#controls_run" }, { "jump", "#controls_jump" },
    { "throw", "#controls_throw" }, { "use", "#controls_use" }, { "grapple", "#controls_grapple" },
    { "attack", "#controls_attack" }, { "clickToThrow", "#controls_clicktothrow" }, { "focus", "#controls_focus" },
    { "item1" }, { "item2" }, { "item3" }, { "item4" }, { "map", "#controls_map" },
}
local kLeftSlots = 9
local kTop = 0.29
local kStep = 0.062

local slots = {}
for i, slot in ipairs(kSlots) do
    local name = slot[1]
    local left = i <= kLeftSlots
    local x = left and -0.22 or 0.22
    local y = kTop - ((left and i or i - kLeftSlots) - 1) * kStep
    local neighbours = { up = kSlots[i - 1] and "keyboardGroup." .. kSlots[i - 1][1] .. "Btn",
                         down = kSlots[i + 1] and "keyboardGroup." .. kSlots[i + 1][1] .. "Btn" }
    slots[#slots + 1] = button{ name = name .. "Btn", at = { x, y }, size = { 0.4, 0.055 }, textures = kSlotTextures,
                                neighbours = neighbours }
    slots[#slots + 1] = label{ name = name .. "Txt", at = { x - 0.08, y }, size = { 0.2, 0.08 }, text = slot[2],
                               style = kCaption }
    slots[#slots + 1] = label{ name = name .. "Key", at = { x + 0.11, y - kKeyDrop }, size = { 0.16, kKeyHeight },
                               style = kKey }
end

image{ name = "shade", at = { 0.5, 0.5 }, size = { 1, 1 }, texture = "dialog_shade.tex", colour = { 0, 0, 0, 200 } }
local inside = panel.Board("board", { 0.5, 0.5 }, { 0.94, 0.94 })
label{ name = "headerTxt", at = { 0.5, panel.Below(inside, 0.07) }, size = { 0.5, 0.07 }, text = "#controls_header",
       style = { font = "uifont", size = 32, colour = { 240, 196, 96 }, align = "centre", valign = "centre" } }
group{ name = "keyboardGroup", at = { 0.5, 0.5 }, children = slots }

-- The pad's controls beside the parts that work them: the triggers and shoulders above, the sticks and the cross on the
-- left with Back under them, the face buttons on the right from Y down to A, and Start under those.
local kPadText = { font = "uifont", size = 24, colour = { 236, 226, 204 }, align = "left", valign = "centre" }
local kPadTextRight = { font = "uifont", size = 24, colour = { 236, 226, 204 }, align = "right", valign = "centre" }
local function pad_label(name, text, x, y)
    return label{ name = name, at = { x, y }, size = { 0.24, 0.07 }, text = text,
                  style = x < 0 and kPadTextRight or kPadText }
end
group{ name = "xboxControllerGroup", at = { 0.5, 0.5 }, visible = false, children = {
    image{ name = "pad", at = { 0, 0.02 }, size = { 0.34, 0.42 }, texture = "controls_pad.tex" },
    pad_label("sneakTxt", "#controls_focus", -0.32, 0.32),
    pad_label("moveTxt", "#controls_pad_move", -0.32, 0.12),
    pad_label("itemsTxt", "#controls_pad_items", -0.32, -0.06),
    pad_label("runTxt", "#controls_pad_run", 0.32, 0.32),
    pad_label("grappleTxt", "#controls_grapple", 0.32, 0.24),
    pad_label("throwTxt", "#controls_pad_throw", 0.32, 0.16),
    pad_label("attackTxt", "#controls_pad_attack", 0.32, 0.08),
    pad_label("hideTxt", "#controls_pad_hide", 0.32, 0.0),
    pad_label("jumpTxt", "#controls_pad_jump", 0.32, -0.08),
    pad_label("mapTxt", "#controls_map", -0.32, -0.16),
    pad_label("pauseTxt", "#controls_pad_pause", 0.32, -0.16),
} }

-- A pad's A, B and X reach accept, cancel and defaults, its triggers the pages: the screen moves the focus first.
local kFooter = { { "acceptBtn", "#settings_accept", 0.2, "a" }, { "cancelBtn", "#dialog_cancel", 0.38, "b" },
                  { "revertBtn", "#settings_defaults", 0.56, "x" }, { "prevBtn", "#controls_keyboard", 0.8, "left_trigger" },
                  { "nextBtn", "#controls_pad", 0.8, "right_trigger" } }
local kFooterY = panel.Above(inside, 0.07)
for i, entry in ipairs(kFooter) do
    button{ name = entry[1], at = { entry[3], kFooterY }, size = { 0.16, 0.07 }, text = entry[2], style = kButtonText,
            textures = kButtonTextures,
            neighbours = { up = "keyboardGroup.mapBtn", left = i > 1 and kFooter[i - 1][1] or nil,
                           right = i < 4 and kFooter[i + 1][1] or (i == 4 and "acceptBtn" or nil) },
            bindings = { [entry[4]] = "click" } }
end
