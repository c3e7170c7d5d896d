-- Shorthands for condition trees:  local is = dofile("lib/conditions.lua")
local is = {}

local ABOUT, PLAYER, FIRST_OF_KIND = 30, 2, 6 -- The node that asks about another item, and two ways to choose it.

function is.all(...) return { type = "and", children = { ... } } end
function is.any(...) return { type = "or", children = { ... } } end
function is.no(condition) return { type = "not", node = condition } end

-- A yes-or-no value of the item, such as "onground".
function is.set(value) return { type = "bool", val = value } end

function is.tagged(source, tag) return { type = "hastag", source = source, tag = tag } end

function is.above(value, number)
    return { type = "gt", lnode = { type = "getvalue", ValueName = value },
             rnode = { type = "constant", val = number } }
end

function is.after(seconds) return is.above("timeinstate", seconds) end

-- The condition holds for the player.
function is.player(condition) return { type = ABOUT, Selector = PLAYER, node = condition } end

-- Some item's type has the tag.
function is.any_left(tag)
    return { type = ABOUT, Selector = FIRST_OF_KIND, Tag = tag, node = is.tagged("attributes", tag) }
end

-- The condition holds for some item in a box about a point of this item's own space.
function is.near(centre, size, condition)
    return { type = "probe", offset = centre, size = size, ignorewalls = true, condition = condition }
end

-- Something solid, with the tag if one is given, lies between two points of the item's own space.
function is.blocked(from, to, tag)
    return { type = "geoprobe", pt1 = from, pt2 = to, tag = tag, musthavetag = true, ignoreoneways = true }
end

return is
