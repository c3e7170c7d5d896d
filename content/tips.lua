-- The loading screen's tips: each record gives a group, a game mode's name or a level's id, and its texts.
Tips = {
    { group = "Campaign", tips = { "#tip_light", "#tip_noise", "#tip_bodies" } },
    { group = "foundry", tips = { "#tip_foundry_seal", "#tip_foundry_cranes" } },
    { group = "countinghouse", tips = { "#tip_countinghouse_lamp", "#tip_countinghouse_clerk" } },
}
