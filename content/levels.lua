-- The worlds and levels of the campaigns. A world belongs to each campaign that its tags name, and a level's world
-- counts among those worlds from 0.
Worlds = {
    { name = "#world_city", bg = "textures/ui/level_select/world_city_bg.tex",
      fg = "textures/ui/level_select/world_city_fg.tex", menubg = "menu_city_bg.tex",
      menufgoptions = { "menu_city_fg.tex" }, tags = { "default" } },
}

Levels = {
    {
        id = "foundry", name = "#level_foundry", description = "#level_foundry_description",
        world = 0, level = 1, filename = "foundry",
        image = "level_foundry", bg = "levelselect_city.tex", selection_on = "textures/ui/level_select/foundry_on.tex",
        selection_off = "textures/ui/level_select/foundry.tex",
        fadein = 1.0, fadeout = 1.0,
        grades = { 1000, 2500, 4000 },
        score_bonus = { undetected = 1000, distracted = 250, noalarm = 500, nokill = 500 },
    },
    -- Locked until the foundry has a score; shorter, and scored for sparing the watch.
    {
        id = "countinghouse", name = "#level_countinghouse", description = "#level_countinghouse_description",
        world = 0, level = 2, filename = "countinghouse", require_unlock = "foundry",
        image = "level_countinghouse", bg = "levelselect_city.tex",
        selection_on = "textures/ui/level_select/countinghouse_on.tex",
        selection_off = "textures/ui/level_select/countinghouse.tex",
        fadein = 1.0, fadeout = 1.0,
        grades = { 1000, 2000, 3500 },
        score_bonus = { undetected = 1000, distracted = 250, noalarm = 500, nokill = 750 },
    },
}
