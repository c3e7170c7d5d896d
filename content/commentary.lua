-- The developers' commentary: categories, and commentaries each tied to a world and a level.
Commentary = {
    Categories = {
        { id = "design", icon = "commentary_design.tex", title = "#commentary_design" },
    },
    Commentaries = {
        { id = "foundry_street", category = "design", world = 0, level = "foundry",
          levelname = "#level_foundry", desc = "#commentary_foundry_street", image = "level_select/foundry.tex" },
        { id = "foundry_workshop", category = "design", world = 0, level = "foundry",
          levelname = "#level_foundry", desc = "#commentary_foundry_workshop",
          image = "level_select/foundry_on.tex" },
        { id = "countinghouse_quay", category = "design", world = 0, level = "countinghouse",
          levelname = "#level_countinghouse", desc = "#commentary_countinghouse_quay",
          image = "level_select/countinghouse.tex" },
        { id = "countinghouse_hall", category = "design", world = 0, level = "countinghouse",
          levelname = "#level_countinghouse", desc = "#commentary_countinghouse_hall",
          image = "level_select/countinghouse_on.tex" },
    },
}
