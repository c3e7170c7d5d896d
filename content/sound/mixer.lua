-- A mix touches only the categories that it names, so "normal" names all that the others change.
local function mix(name, priority, fadeintime, fx, music, paused)
    return { name = name, priority = priority, fadeintime = fadeintime, categories = {
        { name = "fx", volume = fx, pause = paused },
        { name = "voice", volume = 1, pause = paused },
        { name = "music", volume = music },
    } }
end

definitions = {
    mix("normal", 100, 0.4, 1, 1),
    mix("pause", 0, 0.1, 0, 0.4, true),
    -- Over the paused game while a notice covers it: as the pause, but the music plays on in full.
    mix("pause_with_music", 0, 0.1, 0, 1, true),
    mix("cinematic", 10, 0.8, 0.5, 1),
}
