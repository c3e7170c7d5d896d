-- The title: the night over the city, birds crossing and fog drifting, the game's name and the prompt to go on.
local kPromptText = { font = "uifont", size = 30, colour = { 236, 226, 204 }, align = "centre", valign = "centre" }
local kPromptTextures = {
    active = { "dialog_shade.tex", colour = { 0, 0, 0, 110 } },
    inactive = { "dialog_shade.tex", colour = { 0, 0, 0, 0 } },
    pressed = { "dialog_shade.tex", colour = { 0, 0, 0, 160 } },
    disabled = { "dialog_shade.tex", colour = { 0, 0, 0, 0 } },
}

image{ name = "bg", at = { 0.5, 0.5 }, size = { 1, 1 }, texture = "tovak_bg_w1.tex",
       textures = { tovak_bg_w1 = "tovak_bg_w1.tex" } }
image{ name = "fog2", at = { 0.5, 0.32 }, size = { 1.3, 0.3 }, texture = "title_fog.tex", colour = { 255, 255, 255, 150 } }
image{ name = "birds", at = { 0.12, 0.88 }, size = { 0.14, 0.12 }, texture = "title_birds.tex" }
group{ name = "birdsEnd", at = { 1.12, 0.95 }, size = { 0.14, 0.12 }, visible = false }
image{ name = "fog", at = { 0.5, 0.12 }, size = { 1, 0.3 }, texture = "title_fog.tex" }
image{ name = "logo", at = { 0.5, 0.66 }, size = { 0.6, 0.355 }, texture = "title_logo.tex" }
label{ name = "autosave", at = { 0.84, 0.08 }, size = { 0.28, 0.06 }, text = "#title_autosave", visible = false,
       style = { font = "uifont", size = 20, colour = { 236, 226, 204 }, align = "right", valign = "centre" } }
group{ name = "start", at = { 0.5, 0.22 }, children = {
    button{ name = "continueBtn", size = { 0.36, 0.08 }, text = "#title_continue", style = kPromptText,
            textures = kPromptTextures, state_styles = { active = { colour = { 240, 196, 96 } } },
            bindings = { a = "click", start = "click" } },
} }
