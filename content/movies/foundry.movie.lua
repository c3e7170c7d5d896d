-- The picture in the corner as the foundry opens: the founder's seal on its plinth, then the thief's way in.
rate = 30
size = { 320, 180 }
alpha = true
cards = {
    { svg = "foundry_seal.svg", seconds = 1.5, fade = 0.3 },
    { svg = "foundry_roofs.svg", seconds = 1.5, fade = 0.3 },
}
-- A low hum under a bell, made as the sound project's sounds are.
sound = {
    seconds = 3,
    notes = {
        { wave = "sine", pitch = 110, gain = 0.15, at = 0, seconds = 3, attack = 0.4, release = 0.6 },
        { wave = "triangle", pitch = 440, gain = 0.12, at = 0.2, seconds = 1.2, release = 1 },
        { wave = "triangle", pitch = 330, gain = 0.1, at = 1.6, seconds = 1.2, release = 1 },
    },
}
subtitles = {
    { at = 0.1, ["for"] = 2.8, text = "#movie_foundry_seal" },
}
