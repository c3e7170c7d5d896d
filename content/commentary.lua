-- The developers' commentary: categories, and commentaries each tied to a world and a level.
Commentary = {
    Categories = {
        { id = "design", icon = "commentary_design.tex", title = "#commentary_design" },
    },
    Commentaries = {
        { id = "foundry_street", category = "design", world = 0, level = "foundry",
          levelname = "#level_foundry", desc = "#commentary_foundry_street" },
        { id = "foundry_workshop", category = "design", world = 0, level = "foundry",
          levelname = "#level_foundry", desc = "#commentary_foundry_workshop" },
        { id = "countinghouse_quay", category = "design", world = 0, level = "countinghouse",
          levelname = "#level_countinghouse", desc = "#commentary_countinghouse_quay" },
        { id = "countinghouse_hall", category = "design", world = 0, level = "countinghouse",
          levelname = "#level_countinghouse", desc = "#commentary_countinghouse_hall" },
    },
}
