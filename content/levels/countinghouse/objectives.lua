-- The counting house's seals: each names an optional objective of the level, and is earned with it.
Seals = {
    { name = "mercy", icon = "mercy", description = "#seal_mercy" },
}
