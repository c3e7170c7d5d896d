-- The boards that take the scores, for each campaign mode: "normal" and "plus". The overall board takes the
-- campaign's totals and keeps each level's best score among its details, at the level's column.
local names = dofile("lib/names.lua")

Leaderboards = {
    Store = {
        {
            name = names.overall_board,
            normal = { complete = "overall_normal" },
            plus = { complete = "overall_plus" },
        },
        {
            name = "foundry",
            normal = { column = 1, complete = "foundry_normal" },
            plus = { column = 1, complete = "foundry_plus" },
        },
        {
            name = "countinghouse",
            normal = { column = 2, complete = "countinghouse_normal" },
            plus = { column = 2, complete = "countinghouse_plus" },
        },
    },
}
