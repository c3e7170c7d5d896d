-- The level that is played when the command line names none, and the item type of its player.
level = "foundry"
character = "player"

-- A slower frame drops the rest of its time.
maxticksperframe = 2

-- Loaded at boot and kept.
texturebanks = { "global.tex.bank" }
fonts = { "uifont", "debugfont", "mousekeyboard", "xinput" }
