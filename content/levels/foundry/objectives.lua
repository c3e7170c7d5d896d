-- The foundry's seals: each names an optional objective of the level, and is earned with it.
Seals = {
    { name = "ghost", icon = "ghost", description = "#seal_ghost" },
}
