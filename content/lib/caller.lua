-- What the helpers of lib/ declare is reported at the level's own line:  local caller = dofile("lib/caller.lua")
--
-- The build names each table, and each declaration, by the line of the level that made it, or that called the helper
-- that made it; a Lua error inside a helper names that line first. These checks say what is wrong in a designer's
-- words, at the same line.
local caller = {}

--- "levels/alley.level.lua:18": the innermost line outside lib/ that led here; nil when there is none.
function caller.place()
    for depth = 2, math.huge do
        local info = debug.getinfo(depth, "Sl")
        if not info then return nil end
        if info.currentline > 0 and not info.short_src:find("^lib/") then
            return info.short_src .. ":" .. info.currentline
        end
    end
end

local function fail(helper, message)
    local place = caller.place()
    error((place and place .. ": " or "") .. helper .. ": " .. message, 0)
end

--- Stops the build at the level's line unless the helper's table has each of the keys.
function caller.need(t, helper, ...)
    if t ~= nil and type(t) ~= "table" then fail(helper, "takes a table of its keys { ... }") end
    for _, key in ipairs({ ... }) do
        if (t or {})[key] == nil then fail(helper, "'" .. key .. "' is required") end
    end
end

local function is_number(value) return type(value) == "number" end

local function numbers(count)
    return function(value)
        if type(value) ~= "table" then return false end
        for i = 1, count do
            if not is_number(value[i]) then return false end
        end
        return true
    end
end

-- Each kind that a helper's key may need: what it must be, in the designer's words, and the test of a value.
local KINDS = {
    position = { "a position { x, y }", numbers(2) },
    area = { "an area { x, y, width, height }", numbers(4) },
    -- A single action given where its list belongs would be read as an empty list, and never run.
    actions = { "a list of actions { { Type = ... }, ... }", function(value)
        if type(value) ~= "table" then return false end
        for _, entry in pairs(value) do
            if type(entry) ~= "table" then return false end
        end
        return true
    end },
    numbers = { "a list of numbers { 1900, 700, ... }", function(value)
        if type(value) ~= "table" then return false end
        for _, entry in pairs(value) do
            if not is_number(entry) then return false end
        end
        return true
    end },
    table = { "a table { name = value, ... }", function(value) return type(value) == "table" end },
    number = { "a number", is_number },
    side = { "\"left\" or \"right\"", function(value) return value == "left" or value == "right" end },
    text = { "a text \"...\"", function(value) return type(value) == "string" end },
}

--- Stops the build at the level's line unless each key that `kinds` names is absent from the helper's table or of
--- its kind:  caller.check(t, "guard", { at = "position", patrol = "numbers", pause = "number" })
function caller.check(t, helper, kinds)
    for key, kind in pairs(kinds) do
        local value = (t or {})[key]
        if value ~= nil and not KINDS[kind][2](value) then
            fail(helper, "'" .. key .. "' must be " .. KINDS[kind][1])
        end
    end
end

--- The helper `run` with each key of its table that it looks for heard, so that the build stops at the level's line on
--- a key that it never looks for, as a misspelt one, with those that it does:  place.swing = caller.heard("swing", f)
function caller.heard(helper, run)
    return function(t)
        if type(t) ~= "table" then return run(t) end
        local asked = {}
        local result = run(setmetatable({}, { __index = function(_, key)
            asked[key] = true
            return t[key]
        end }))
        local known = {}
        for key in pairs(asked) do table.insert(known, tostring(key)) end
        table.sort(known, function(a, b) return a:lower() < b:lower() end)
        for key in pairs(t) do
            if not asked[key] then
                fail(helper, "unknown key '" .. tostring(key) .. "'; expected one of " .. table.concat(known, ", "))
            end
        end
        return result
    end
end

--- The same for a helper's arguments, given in order with their names and kinds, each required; `false` stands for
--- one that is not checked:  caller.arguments("house", { "left", "number", left }, { "width", "number", width })
function caller.arguments(helper, ...)
    for i, argument in ipairs({ ... }) do
        if argument then
            local name, kind, value = argument[1], argument[2], argument[3]
            local which = "'" .. name .. "' (argument " .. i .. ")"
            if value == nil then fail(helper, which .. " is required") end
            if not KINDS[kind][2](value) then fail(helper, which .. " must be " .. KINDS[kind][1]) end
        end
    end
end

--- Stops the build at the level's line unless the name is one of the list, which one file gives:
--- caller.one_of("hint", "'name' (argument 1) must be the name of a hint", name, hints)
function caller.one_of(helper, must, name, names)
    for _, given in ipairs(names) do
        if given == name then return end
    end
    fail(helper, must .. ", found \"" .. tostring(name) .. "\", which no file gives")
end

return caller
