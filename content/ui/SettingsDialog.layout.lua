-- The options: the player's settings on the left, the display's on the right, and the buttons below.
local panel = dofile("lib/panel.lua")
local kCaption = { font = "uifont", size = 24, colour = { 236, 226, 204 }, align = "left", valign = "centre" }
local kValue = { font = "uifont", size = 24, colour = { 240, 196, 96 }, align = "centre", valign = "centre" }
local kArrow = { font = "uifont", size = 24, colour = { 176, 138, 74 }, align = "centre", valign = "centre" }
local kButtonText = { font = "uifont", size = 24, colour = { 40, 30, 20 }, align = "centre", valign = "centre" }
local kButtonTextures = {
    active = { "dialog_button.tex", colour = { 240, 196, 96 } },
    inactive = { "dialog_button.tex", colour = { 150, 140, 124 } },
    pressed = { "dialog_button.tex", colour = { 255, 236, 170 } },
    disabled = { "dialog_button.tex", colour = { 80, 76, 70 } },
}
local kSpinnerSize = { 0.22, 0.055 }
local kArrows = { leftarrow = { offset = { -0.44, 0 }, size = { 0.12, 1 } },
                  rightarrow = { offset = { 0.44, 0 }, size = { 0.12, 1 } } }

-- An option shows its spinner's arrows with it, so that a hidden row hides them too.
templates = {
    group{ name = "option", size = kSpinnerSize, children = {
        label{ name = "optionTxt", size = { 0.18, 0.07 }, style = kValue },
        label{ name = "leftTxt", at = { -0.097, 0 }, size = { 0.026, 0.07 }, text = "◀", style = kArrow },
        label{ name = "rightTxt", at = { 0.097, 0 }, size = { 0.026, 0.07 }, text = "▶", style = kArrow },
    } },
}

-- The rows top to bottom, left column then right; down runs through them all in this order.
local kRows = {
    { "music", "#settings_music", true }, { "sound", "#settings_sound", true }, { "gamma", "#settings_gamma", true },
    { "rumble", "#settings_rumble" }, { "subtitle", "#settings_subtitles" }, { "tips", "#settings_tips" },
    { "commentary", "#settings_commentary" }, { "buttonHelp", "#settings_buttonhelp" },
    { "scores", "#settings_scores" }, { "language", "#settings_language" },
    { "resolution", "#settings_resolution" }, { "aspect", "#settings_aspect" },
    { "fullscreen", "#settings_fullscreen" }, { "displacement", "#settings_displacement" },
    { "bloom", "#settings_bloom" }, { "blur", "#settings_blur" },
}
local kLeftRows = 10
local kTop = 0.8
local kStep = 0.058

image{ name = "shade", at = { 0.5, 0.5 }, size = { 1, 1 }, texture = "dialog_shade.tex", colour = { 0, 0, 0, 200 } }
local inside = panel.Board("board", { 0.5, 0.5 }, { 0.94, 0.94 })
label{ name = "headerTxt", at = { 0.5, panel.Below(inside, 0.06) }, size = { 0.5, 0.06 }, text = "#settings_header",
       style = { font = "uifont", size = 32, colour = { 240, 196, 96 }, align = "centre", valign = "centre" } }

for i, row in ipairs(kRows) do
    local name, text, numeric = row[1], row[2], row[3]
    local left = i <= kLeftRows
    local y = kTop - ((left and i or i - kLeftRows) - 1) * kStep
    local captionX = left and 0.17 or 0.6
    local spinnerX = left and 0.36 or 0.8
    local neighbours = { up = kRows[i - 1] and kRows[i - 1][1] .. "Spinner",
                         down = kRows[i + 1] and kRows[i + 1][1] .. "Spinner" }
    label{ name = name .. "Txt", at = { captionX, y }, size = { 0.18, 0.07 }, text = text, style = kCaption }
    if numeric then
        label{ name = name .. "Left", at = { spinnerX - 0.097, y }, size = { 0.026, 0.07 }, text = "◀", style = kArrow }
        label{ name = name .. "Right", at = { spinnerX + 0.097, y }, size = { 0.026, 0.07 }, text = "▶", style = kArrow }
        numeric_spinner{ name = name .. "Spinner", at = { spinnerX, y }, size = kSpinnerSize, minimum = 0,
                         maximum = 10, parts = kArrows, style = kValue, neighbours = neighbours }
    else
        spinner{ name = name .. "Spinner", at = { spinnerX, y }, size = kSpinnerSize, item_template = "option",
                 parts = kArrows, neighbours = neighbours }
    end
end

-- A pad's A, B and X reach accept, cancel and defaults: the dialog moves the focus there first.
local kButtons = { { "acceptBtn", "#settings_accept", "a" }, { "cancelBtn", "#dialog_cancel", "b" },
                   { "revertBtn", "#settings_defaults", "x" }, { "resetBtn", "#settings_erase" } }
for i, entry in ipairs(kButtons) do
    local name = entry[1]
    button{ name = name, at = { 0.2 + (i - 1) * 0.2, panel.Above(inside, 0.07) }, size = { 0.17, 0.07 },
            text = entry[2], style = kButtonText, textures = kButtonTextures,
            neighbours = { up = "blurSpinner", left = kButtons[i - 1] and kButtons[i - 1][1],
                           right = kButtons[i + 1] and kButtons[i + 1][1] },
            bindings = entry[3] and { [entry[3]] = "click" } or nil }
end
