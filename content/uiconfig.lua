-- Tunable values of the interface, read once at start-up. Times are in seconds; pictures are whole resource names,
-- loaded at start-up and kept for as long as the game runs.

general = {
    level_load_shop_delay = 1.0,
    double_click_delay = 0.4,

    -- Over guards that stand outside the view, at the edge of the screen.
    alert_marker_alerted = "textures/ui/hud/alert_marker_alerted.tex",
    alert_marker_terrified = "textures/ui/hud/alert_marker_terrified.tex",
    alert_marker_arrow = "textures/ui/hud/alert_marker_arrow.tex",

    floater_duration = 1.5,
    inventory_selector_vanish_delay = 1.5,
    item_cooldown_flash_colour = { 255, 96, 64, 255 },
    item_cooldown_flash_time = 0.3,
}

-- The pause menu's map. Lengths are world units. A zoom of z shows 64 z world units across the screen's width, so the
-- closest view (zoom_max) has the smallest number; however far out, the view never shows more than the level's whole
-- height from the top of the screen to its bottom. The map opens as far out as it goes.
local function map_picture(name) return "textures/ui/map/" .. name .. ".tex" end

map = {
    zoom_min = 60,
    zoom_max = 12,
    zoom_default = 60,

    marker_size = 0.04, -- screen units
    marker_background = map_picture("marker_background"),
    marker_arrow = map_picture("marker_arrow"),
    objective_marker = map_picture("objective_marker"),
    objective_marker_color = { 255, 214, 64, 255 },
    tovak_marker = map_picture("tovak_marker"),
    tovak_marker_color = { 120, 220, 255, 255 },
    tovak_marker_offset = { 0, 60 },

    -- The frame, its pieces along rows from the top left; the centre also covers what is not explored.
    background_tile_size = 1024,
    background_border_width = 256,
    background_uv_scale = 1024,
    background_3x3 = {
        map_picture("background_top_left"), map_picture("background_top"), map_picture("background_top_right"),
        map_picture("background_left"), map_picture("background_centre"), map_picture("background_right"),
        map_picture("background_bottom_left"), map_picture("background_bottom"), map_picture("background_bottom_right"),
    },
    fill = map_picture("fill"),

    -- Each stretch of outline takes a stroke of the nearest length.
    strokes = {
        { length = 128, image = map_picture("stroke_short") },
        { length = 512, image = map_picture("stroke_medium_a") },
        { length = 512, image = map_picture("stroke_medium_b") },
        { length = 2048, image = map_picture("stroke_long") },
    },

    -- Over the outline that is not explored yet.
    splat_size = 384,
    splat_spacing = 768,
    splats = { map_picture("splat_a"), map_picture("splat_b") },
}
