-- The opening of the program: the house's mark, then the game's name over the city at night.
rate = 30
size = { 640, 360 }
cards = {
    { svg = "intro_mark.svg", seconds = 2.5, fade = 0.5 },
    { svg = "intro_title.svg", seconds = 3, fade = 0.6 },
}
sound = {
    seconds = 5.5,
    notes = {
        { wave = "sine", pitch = 98, gain = 0.15, at = 0, seconds = 5.5, attack = 1, release = 1.5 },
        { wave = "triangle", pitch = 392, gain = 0.1, at = 0.4, seconds = 1.6, release = 1.2 },
        { wave = "triangle", pitch = 294, gain = 0.1, at = 2.6, seconds = 2.4, release = 1.6 },
    },
}
