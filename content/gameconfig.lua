-- The item type of the player.
character = "player"

-- A slower frame drops the rest of its time.
maxticksperframe = 2

-- Loaded at boot and kept.
texturebanks = { "global.tex.bank" }
fonts = { "uifont", "debugfont", "mousekeyboard", "xinput" }
