-- What the item types and rigs of props have in common:  local prop = dofile("lib/prop_types.lua")
local prop = { ink = "#0d0a14", wood = "#1d1420", edge = "#5d5178", brass = "#d99a3d", glow = "#ffe2a0" }

--- In an item type: it stays where it is put, and has the canim and the state graph of this name.
function prop.fixture(name, graph)
    physics = { fixed = true, collides = false }
    viz = { sources = { name } }
    stategraph = { statefile = graph or name }
end

--- In a rig: SVG for a dark shape with a faint edge, which shows against both sky and walls.
function prop.shape(path, fill, edge)
    return ('<path d="%s" fill="%s" stroke="%s" stroke-width="1.2" stroke-linejoin="round"/>'):format(
        path, fill or prop.ink, edge or prop.edge)
end

function prop.fill(path, colour) return ('<path d="%s" fill="%s"/>'):format(path, colour) end

--- In a rig: a sprite of soft light about its origin.
function prop.halo(name, radius, colour)
    sprite{
        name = name, box = { -radius, -radius, radius, radius }, resolution = 1,
        svg = ('<radialGradient id="g"><stop stop-color="%s" stop-opacity="0.8"/><stop offset="0.35" stop-color="%s" '
            .. 'stop-opacity="0.25"/><stop offset="1" stop-color="%s" stop-opacity="0"/></radialGradient>'
            .. '<circle r="%g" fill="url(#g)"/>'):format(colour, colour, colour, radius),
    }
end

--- A whole rig that is one unmoving picture.
function prop.picture(box, ...)
    sprite{ name = "picture", box = box, svg = table.concat({ ... }) }
    rig{ joints = { { name = "picture" } }, labels = { { name = "idle" } } }
end

return prop
