-- The campaigns, each with its levels in order and what finishing each one unlocks and gives. A scroll is found
-- only by picking it up, so no level's finish unlocks one.
Campaigns = {
    {
        name = "default", display_name = "#campaign_default", tags = { "default" },
        levels = {
            { level = "foundry", unlocks = { "noisemaker", "costume_shadow", "quiet_soles" } },
            -- The last level: finishing it opens new game plus, as the notice after the credits tells the player.
            { level = "countinghouse", unlocks = { "costume_clerk", "newgameplus" } },
        },
    },
}
