-- The images that the engine itself draws with. A light's "anim_tex" is looked up here too.
local names = dofile("lib/names.lua")
name = names.global_bank

local function radial(size, ...)
    local stops = ""
    for _, stop in ipairs{ ... } do
        stops = stops .. ('<stop offset="%g" stop-color="%s"/>'):format(stop[1], stop[2])
    end
    return ('<radialGradient id="g">%s</radialGradient><rect width="%d" height="%d" fill="url(#g)"/>'):format(stops, size, size)
end

-- Lies over the whole reach of a lamp. It stays bright, as all within the rim counts as lit.
image{ name = "lightoverlay", alone = true, size = { 64, 64 }, svg = radial(64, { 0.5, "#fff" }, { 1, "#eee" }) }

-- Drifts through a lamp's light, and repeats.
image{ name = "dustlight", alone = true, size = { 64, 64 }, svg = [[
    <filter id="f" x="0" y="0" width="1" height="1" color-interpolation-filters="sRGB">
        <feTurbulence type="fractalNoise" baseFrequency="0.0625" numOctaves="2" stitchTiles="stitch"/>
        <feColorMatrix values="0.3 0 0 0 0.8  0.3 0 0 0 0.8  0.3 0 0 0 0.8  0 0 0 0 1"/>
    </filter>
    <rect width="64" height="64" filter="url(#f)"/>]] }

-- Closes the fog in a little round the screen's corners while the player is in the dark.
image{ name = "fowoverlay", alone = true, size = { 64, 64 }, svg = radial(64, { 0.8, "#fff" }, { 1, "#ccc" }) }

image{ name = names.vision_cone_image, alone = true, size = { 4, 4 }, svg = '<rect width="4" height="4" fill="#fff"/>' }

-- A shaft of light that lights nothing.
image{ name = names.default_light_shaft, alone = true, size = { 64, 64 },
       svg = radial(64, { 0, "#ffffff60" }, { 1, "#ffffff18" }) }

-- The dark palette of "blacken_palette_category": every colour becomes black.
image{ name = "blacken_palette_unlit", alone = true, size = { 4, 1 }, svg = '<rect width="4" height="1"/>' }

image{ name = "saving_icon", size = { 64, 64 }, svg = [[
    <circle cx="32" cy="32" r="24" fill="none" stroke="#f0e6d2" stroke-width="6" stroke-dasharray="28 9.7"/>
    <circle cx="32" cy="32" r="9" fill="#f0e6d2"/>]] }

-- The disc of a round objective region on the pause menu's map, tinted by the map.
image{ name = names.map_region_circle, alone = true, size = { 128, 128 },
       svg = '<circle cx="64" cy="64" r="63" fill="#fff"/>' }
