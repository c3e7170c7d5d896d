-- After the credits: the moon going down over the roofs, and the thief away.
rate = 30
size = { 640, 360 }
cards = {
    { svg = "credits_dawn.svg", seconds = 3, fade = 0.6 },
}
sound = {
    seconds = 3,
    notes = {
        { wave = "triangle", pitch = 220, gain = 0.1, at = 0, seconds = 1.5, release = 1 },
        { wave = "triangle", pitch = 165, gain = 0.1, at = 1, seconds = 2, release = 1 },
    },
}
