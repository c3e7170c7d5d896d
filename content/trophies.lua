-- The platform's achievements that play awards, each known to the game by the hash of its name. "tracking.lua" names
-- them in its trackables' "trophy".
trophies = {
    { name = "ghost_of_the_foundry" },
}
