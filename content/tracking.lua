-- The stats that play counts, each with its target and what reaching it gives. The foundry counts those of the set
-- "stats" with "incrementprofilecounteraction".
tracking = {
    Categories = {
        { id = "shadows", displayname = "#tracking_shadows", unlockreward = "soft_soles" },
    },
    Trackables = {
        { id = "takedowns", cset = "stats", category = "shadows", name = "#stat_takedowns",
          desc = "#stat_takedowns_description", total = 3, honour = 1 },
        { id = "hiddenbodies", cset = "stats", category = "shadows", name = "#stat_hiddenbodies",
          desc = "#stat_hiddenbodies_description", total = 1 },
        { id = "unseenexits", cset = "stats", category = "shadows", name = "#stat_unseenexits",
          desc = "#stat_unseenexits_description", total = 1, trophy = "ghost_of_the_foundry" },
        -- Counted by the HUD for each scroll of the default campaign found for the first time.
        { id = "Haiku", cset = "stats", name = "#stat_haiku", desc = "#stat_haiku_description", total = 3,
          honour = 2, unlockreward = "costume_ash" },
    },
}
