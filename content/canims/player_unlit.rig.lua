-- The player in the dark: a shadow with just enough of an edge to be followed.
dofile("lib/player_skin.lua"){
    tunic = "#0c0e1c", sleeves = "#151a30", legs = "#080914", scarf = "#1b2142", skin = "#05050c", eye = "#d8f4ff",
    rim = "#7a93d6",
}
