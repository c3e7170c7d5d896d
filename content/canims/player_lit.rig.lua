-- The player where guards can see him.
dofile("lib/player_skin.lua"){
    tunic = "#3fa7a0", sleeves = "#2f8a8c", legs = "#3d5a78", scarf = "#f0623c", skin = "#ffd9a8", eye = "#1c1626",
    rim = "#ffe9bd",
}
