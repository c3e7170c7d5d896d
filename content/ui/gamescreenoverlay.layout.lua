-- The screen over a level while it plays: the title card, tips, the caption line, the letterbox bars of cinematics
-- and the box of the simulation's errors. It lets input through to the game.
local kTitle = { font = "uifont", size = 48, colour = { 240, 226, 190 }, align = "centre", valign = "centre" }
local kSubtitle = { font = "uifont", size = 30, colour = { 220, 206, 170 }, align = "centre", valign = "centre" }
local kTip = { font = "uifont", size = 22, colour = { 236, 226, 204 }, align = "left", valign = "centre", wrap = true }
local kCaption = { font = "uifont", size = 26, colour = { 255, 255, 255 }, align = "centre", valign = "centre",
                   wrap = true }
local kError = { font = "uifont", size = 18, colour = { 255, 210, 200 }, align = "left", valign = "top", wrap = true }

image{ name = "LetterBoxTop", at = { 0.5, 0.95 }, size = { 1, 0.1 }, texture = "hud/letterbox.tex",
       colour = { 0, 0, 0 }, visible = false }
image{ name = "LetterBoxBottom", at = { 0.5, 0.05 }, size = { 1, 0.1 }, texture = "hud/letterbox.tex",
       colour = { 0, 0, 0 }, visible = false }

-- The title card stands below the objective's notice, which a level's start shows at the same time.
group{ name = "titleGrp", at = { 0.5, 0.56 }, size = { 0.8, 0.2 }, visible = false, children = {
    label{ name = "txt1", at = { 0, 0.04 }, size = { 0.8, 0.09 }, style = kTitle },
    label{ name = "txt2", at = { 0, -0.05 }, size = { 0.8, 0.06 }, style = kSubtitle },
    label{ name = "txt3", at = { 0, -0.11 }, size = { 0.8, 0.05 }, style = kSubtitle },
} }

group{ name = "tip", at = { 0.8, 0.38 }, size = { 0.36, 0.16 }, visible = false, children = {
    image{ name = "backImg", size = { 0.36, 0.16 }, texture = "hud/tip_back.tex",
           textures = { image = "hud/tip_back.tex", noimage = "hud/tip_back_noimage.tex" } },
    image{ name = "tipImg", at = { -0.128, 0 }, size = { 0.09, 0.13 } },
    label{ name = "tipTxt", at = { 0.04, 0 }, size = { 0.26, 0.14 }, style = kTip },
} }

label{ name = "captionTxt", at = { 0.5, 0.107 }, size = { 0.7, 0.09 }, style = kCaption, visible = false }

group{ name = "simErr", at = { 0.5, 0.6 }, size = { 0.6, 0.34 }, visible = false, children = {
    image{ name = "errBack", size = { 0.6, 0.34 }, texture = "hud/sim_error.tex" },
    label{ name = "errBody", size = { 0.56, 0.3 }, style = kError },
} }
