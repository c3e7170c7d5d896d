-- Before the credits scroll: the city at night, then the game's name over it.
rate = 30
size = { 640, 360 }
cards = {
    { svg = "credits_roofs.svg", seconds = 2, fade = 0.5 },
    { svg = "credits_title.svg", seconds = 2.5, fade = 0.5 },
}
-- A slow rising chord.
sound = {
    seconds = 4.5,
    notes = {
        { wave = "sine", pitch = 110, gain = 0.12, at = 0, seconds = 4.5, attack = 1, release = 1 },
        { wave = "triangle", pitch = 165, gain = 0.08, at = 1, seconds = 3.5, attack = 1, release = 1 },
        { wave = "triangle", pitch = 220, gain = 0.08, at = 2, seconds = 2.5, attack = 0.5, release = 1 },
    },
}
