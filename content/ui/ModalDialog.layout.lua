-- The message box that every screen shares: a header, a body and the buttons of its kind, over a shade.
local kText = { font = "uifont", colour = { 236, 226, 204 }, align = "centre", valign = "centre", wrap = true }
local kButtonText = { font = "uifont", size = 24, colour = { 40, 30, 20 }, align = "centre", valign = "centre" }
local kButtonTextures = {
    active = { "dialog_button.tex", colour = { 240, 196, 96 } },
    inactive = { "dialog_button.tex", colour = { 150, 140, 124 } },
    pressed = { "dialog_button.tex", colour = { 255, 236, 170 } },
    disabled = { "dialog_button.tex", colour = { 80, 76, 70 } },
}
local kButtonRow = 0.37

-- Each button answers its pad button, A or B, focused or not.
local function dialogButton(name, x, text, neighbours, padButton)
    return button{ name = name, at = { x, kButtonRow }, size = { 0.16, 0.07 }, text = text, style = kButtonText,
                   textures = kButtonTextures, neighbours = neighbours, bindings = { [padButton] = "click" } }
end

image{ name = "shade", at = { 0.5, 0.5 }, size = { 1, 1 }, texture = "dialog_shade.tex", colour = { 0, 0, 0, 150 } }
image{ name = "board", at = { 0.5, 0.5 }, size = { 0.5, 0.44 }, texture = "dialog_panel.tex" }
label{ name = "headerTxt", at = { 0.5, 0.65 }, size = { 0.44, 0.07 },
       style = { font = "uifont", size = 32, colour = { 240, 196, 96 }, align = "centre", valign = "centre" } }
label{ name = "bodyTxt", at = { 0.5, 0.53 }, size = { 0.44, 0.16 }, style = kText }
image{ name = "busyAnim", at = { 0.5, kButtonRow }, size = { 0.05, 0.089 }, texture = "dialog_busy.tex" }
dialogButton("okBtn", 0.41, "#dialog_ok", { right = "cancelBtn" }, "a")
dialogButton("cancelBtn", 0.59, "#dialog_cancel", { left = "okBtn" }, "b")
dialogButton("yesBtn", 0.41, "#dialog_yes", { right = "noBtn" }, "a")
dialogButton("noBtn", 0.59, "#dialog_no", { left = "yesBtn" }, "b")
dialogButton("abortBtn", 0.64, "#dialog_abort", nil, "b")
