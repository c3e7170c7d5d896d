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

-- The pause menu's map: zoom_min, zoom_max, zoom_default, marker_size, splat_size, splat_spacing,
-- marker_background, marker_arrow, objective_marker, objective_marker_color, tovak_marker, tovak_marker_color,
-- tovak_marker_offset, background_tile_size, background_border_width, background_uv_scale, background_3x3, fill,
-- strokes and splats. They come with the map's pictures.
map = {
}
