-- Texts of the string table, written in the air. The effect's tag chooses one.
reach = 500

local function words(name, keys)
    keys[1], keys.tags, keys.text, keys.font = "text", name, "#" .. name, "uifont"
    return keys
end

local group = { "group" }
for _, name in ipairs(dofile("lib/hints.lua")) do
    table.insert(group, words("hint_" .. name, { size = 22, colour = "#f0e0ffb0", lifetime = "loop" }))
end
for _, name in ipairs({ "suspicious", "spotted", "body", "calm" }) do
    table.insert(group, words("guard_" .. name, { size = 24, duration = 2.5,
                                                  colour = { { 0.8, "#ffe2b0ff" }, { 1, "#ffe2b000" } } }))
end
table.insert(group, words("title", { size = 30, duration = 4,
                                     colour = { { 0, "#ffe2b000" }, { 0.2, "#ffe2b0ff" } } }))
node(group)
