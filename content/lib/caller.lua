-- What the helpers of lib/ declare is reported at the level's own line:  local caller = dofile("lib/caller.lua")
--
-- The build names a mistake by the file and line of the declaration, or by the `Source` that the declaration gives.
-- A helper gives the line of the level that called it, found with debug.getinfo.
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

--- The table, as a declaration that the level's line made. It keeps a `Source` of its own.
function caller.sourced(t)
    t.Source = t.Source or caller.place()
    return t
end

--- A copy of the action, made at the level's line, for a list that is declared elsewhere.
function caller.sourced_copy(action)
    local copy = {}
    for key, value in pairs(action) do copy[key] = value end
    return caller.sourced(copy)
end

--- Stops the build at the level's line unless the helper's table has each of the keys.
function caller.need(t, helper, ...)
    for _, key in ipairs({ ... }) do
        if (t or {})[key] == nil then
            local place = caller.place()
            error((place and place .. ": " or "") .. helper .. ": '" .. key .. "' is required", 0)
        end
    end
end

return caller
