-- The HUD of a campaign level. The world shows through it; its groups sit at the screen's edges.
local hud = dofile("lib/hud_groups.lua")

templates = {
    -- A text over a place of the world, kept there by the screen.
    group{ name = "FloaterLabel", size = { 0.2, 0.05 }, children = {
        label{ name = "floaterLabel", size = { 0.2, 0.05 },
               style = { font = "uifont", size = 22, colour = { 255, 255, 255 }, align = "centre", valign = "centre" } },
    } },
    unpack(hud.templates),
}

hud.Groups()

-- The markers of alerted guards off screen are drawn on the edge of this canvas.
custom{ name = "alertMarkerDraw", at = { 0.5, 0.5 }, size = { 0.94, 0.9 } }
image{ name = "alertMarker", at = { 0.5, 0.5 }, size = { 0.04, 0.0711 }, visible = false }

-- Shown while the farsight energy is not full.
group{ name = "farsightBar", at = { 0.5, 0.06 }, size = { 0.24, 0.03 }, visible = false, children = {
    image{ name = "back", size = { 0.24, 0.03 }, texture = "hud/farsight_back.tex" },
    progress_bar{ name = "progress", size = { 0.23, 0.022 }, fill = "horizontal", texture = "hud/farsight_bar.tex" },
} }
