-- Shorthands for condition trees:  local is = dofile("lib/conditions.lua")
local is = {}

function is.all(...) return { type = "and", children = { ... } } end
function is.any(...) return { type = "or", children = { ... } } end
function is.no(condition) return { type = "not", node = condition } end

-- A yes-or-no value of the item, such as "onground".
function is.set(value) return { type = "bool", val = value } end

function is.tagged(source, tag) return { type = "hastag", source = source, tag = tag } end

function is.above(value, number)
    return { type = "gt", lnode = { type = "getvalue", ValueName = value }, rnode = { type = "constant", val = number } }
end

return is
