local function node(x, y, zoom, ...) return { position = { x, y }, zoom = zoom, pushfacing = 0.1, adjacentEdges = { ... } } end
-- Not thrown ahead when he turns, but always a little ahead of him the way to the gate.
local function still(x, y, zoom, ...)
    local keys = node(x, y, zoom, ...)
    keys.pushfacing, keys.nodeOffset = 0, { 120, 0 }
    return keys
end

Cameras = {
    { Type = "PositionalCameraDefinition", Parameters = { id = "seal", ease_predefined = "cut" }, target = { 8620, 1160 },
      zoom = 1.25 },
    -- Draws back along the street, to show the watchman while he is still far off.
    {
        Type = "RailCameraDefinition", Parameters = { id = "street", ease_predefined = "smooth" },
        node0 = node(900, 780, 0.75, 0), node1 = node(2000, 780, 0.75, 0), edge0 = { node1 = 0, node2 = 1 },
    },
    -- Draws back to show the yard beneath the zip line, and all of the swing.
    {
        Type = "RailCameraDefinition", Parameters = { id = "roofs", ease_predefined = "smooth" },
        node0 = node(3300, 1130, 0.62, 0), node1 = node(4500, 1030, 0.65, 0, 1), node2 = node(6000, 1090, 0.8, 1),
        edge0 = { node1 = 0, node2 = 1 }, edge1 = { node1 = 1, node2 = 2 },
    },
    -- Held at one height in the workshop, so that from the ceiling the floor and the guards beneath him stay above the
    -- HUD, as they do while he is on the floor.
    {
        Type = "RailCameraDefinition", Parameters = { id = "workshop", ease_predefined = "smooth" },
        node0 = node(6600, 1100, 0.9, 0), node1 = node(9300, 1100, 0.9, 0), edge0 = { node1 = 0, node2 = 1 },
    },
    -- Held at one height over the cranes, from the hoist to the gate: from a hook the hoist behind him and the next
    -- hook both stay above the HUD, and the view keeps still while he perches or turns round.
    {
        Type = "RailCameraDefinition", Parameters = { id = "cranes", ease_predefined = "smooth" },
        node0 = still(9400, 1175, 0.72, 0), node1 = still(11000, 1175, 0.72, 0), edge0 = { node1 = 0, node2 = 1 },
    },
}
