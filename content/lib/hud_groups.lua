-- The campaign HUD's widget groups: the portrait, the opponent and use bars, the alarm, the items and their
-- selector, the score, the four notice panels, the button map and the pad picture. The campaign screen's layout
-- calls `hud.Groups()` among its own widgets and puts `hud.templates` among its templates.
local hud = {}

local kInk = { 42, 33, 24 }
local kPaper = { 242, 230, 196 }
local kGold = { 237, 213, 120 }

local function text(size, align, colour)
    return { font = "uifont", size = size, colour = colour or kPaper, align = align or "centre", valign = "centre" }
end

local function bar(name, at, size, colour)
    return group{ name = name, at = at, size = size, children = {
        image{ name = "back", size = size, texture = "hud/bar_back.tex" },
        progress_bar{ name = "progress", size = { size[1] * 0.94, size[2] * 0.6 }, fill = "horizontal",
                      texture = "hud/bar_fill.tex", colour = colour },
    } }
end

local kSlotPictures = {
    selected = { "hud/frame.tex", colour = kGold },
    unselected = { "hud/frame.tex", colour = { 150, 140, 124 } },
    disabled = { "hud/frame.tex", colour = { 70, 66, 60, 160 } },
}

-- A notice panel `width` wide: its picture at the left, the title over the text over a line more. The text wraps
-- onto `lines` lines; a scroll's words run longer than an objective's.
local function notice(name, at, width, lines)
    local kRow = 0.035 -- between the centres of the title, a line of the text and the line more
    local height = 0.12 + (lines - 1) * 0.05
    local textLeft, textRight = -width / 2 + 0.07, width / 2 - 0.02
    local textX, textWidth = (textLeft + textRight) / 2, textRight - textLeft
    local top, bottom = (lines - 1) * kRow / 2 + kRow, -(lines - 1) * kRow / 2 - kRow
    local wrapped, small = text(22, "left"), text(16, "left")
    wrapped.wrap, small.wrap = true, true
    return group{ name = name, at = at, size = { width, height }, visible = false, children = {
        image{ name = "backImg", size = { width, height }, texture = "hud/panel.tex" },
        group{ name = "icon", at = { -width / 2 + 0.035, 0 }, size = { 0.05, 0.09 }, children = {
            image{ name = "image", size = { 0.05, 0.09 } },
        } },
        label{ name = "title", at = { textX, top }, size = { textWidth, 0.062 }, style = text(18, "left", kGold) },
        label{ name = "text", at = { textX, 0.0 }, size = { textWidth, 0.076 + (lines - 1) * kRow },
               style = wrapped },
        label{ name = "moreInfo", at = { textX, bottom }, size = { textWidth, 0.056 }, style = small },
        image{ name = "strikeImg", at = { textX, 0 }, size = { textWidth, 0.08 }, texture = "hud/strike.tex" },
        group{ name = "subItem", at = { 0, -height / 2 - 0.02 }, size = { width, 0.04 }, visible = false, children = {
            image{ name = "image", at = { -0.12, 0 }, size = { 0.03, 0.04 } },
            label{ name = "text", at = { 0.02, 0 }, size = { 0.24, 0.056 }, style = text(16, "left") },
        } },
    } }
end

-- The pad's buttons are drawn as the hints draw them, at their size.
local kPadGlyphSize = 22

-- A row of the button map: the picture of its pad button or key, as the bindings in force show it, and what it does.
local function mappedButton(name, at, glyph, glyphSize, labelX)
    return group{ name = name, at = at, size = { 0.12, 0.04 }, children = {
        label{ name = "glyph", at = { -0.045, 0 }, size = { 0.05, 0.056 }, text = glyph, style = text(glyphSize) },
        label{ name = "label", at = { labelX, 0 }, size = { 0.09, 0.056 }, style = text(16, "left") },
    } }
end

-- A part of the pad picture, lit round its button's picture while the pad display asks for it.
local function padPart(name, at, glyph)
    return group{ name = name, at = at, size = { 0.025, 0.044 }, visible = false, children = {
        image{ name = "glow", size = { 0.025, 0.044 }, texture = "hud/button_glow.tex" },
        label{ name = "glyph", size = { 0.025, 0.044 }, text = glyph, style = text(kPadGlyphSize) },
    } }
end

hud.templates = {
    group{ name = "pip", size = { 0.022, 0.04 }, children = {
        image{ name = "image", size = { 0.022, 0.04 },
               textures = { on = "hud/pip_on.tex", off = "hud/pip_off.tex" } },
    } },
    group{ name = "radialslot", size = { 0.06, 0.1 }, children = {
        image{ name = "highlightImg", size = { 0.07, 0.12 }, textures = kSlotPictures },
        image{ name = "borderImg", size = { 0.06, 0.1 }, textures = kSlotPictures },
        group{ name = "icon", size = { 0.045, 0.08 }, children = { image{ name = "image", size = { 0.045, 0.08 } } } },
        image{ name = "countBgImg", at = { 0.022, -0.035 }, size = { 0.022, 0.04 },
               textures = { selected = { "hud/circle.tex", colour = kGold },
                            unselected = { "hud/circle.tex", colour = { 150, 140, 124 } } } },
        label{ name = "countTxt", at = { 0.022, -0.035 }, size = { 0.022, 0.049 }, style = text(14, "centre", kInk) },
    } },
    group{ name = "ScoreFloaterUI", size = { 0.2, 0.04 }, children = {
        label{ name = "floaterTxt", size = { 0.2, 0.069 }, style = text(20, "centre", { 255, 255, 255 }) },
    } },
}

local function portrait()
    image{ name = "tovakPortraitBack", at = { 0.06, 0.9 }, size = { 0.075, 0.133 },
           textures = { lit = { "hud/portrait_ring.tex", colour = kGold },
                        unlit = { "hud/portrait_ring.tex", colour = { 90, 100, 120 } },
                        detected = { "hud/portrait_ring.tex", colour = { 220, 60, 40 } } } }
    image{ name = "tovakPortrait", at = { 0.06, 0.9 }, size = { 0.065, 0.116 },
           textures = { lit = "hud/portrait_lit.tex", unlit = "hud/portrait_unlit.tex" } }
    local pips = {}
    for i = 0, 9 do
        pips[#pips + 1] = instance{ name = "life" .. i, template = "pip", at = { -0.1 + i * 0.024, 0 } }
    end
    group{ name = "healthBar", at = { 0.22, 0.92 }, size = { 0.25, 0.04 }, children = pips }
    bar("breathBar", { 0.5, 0.5 }, { 0.06, 0.012 }, { 120, 190, 255 })
end

local function bars()
    group{ name = "enemy0", at = { 0.5, 0.6 }, size = { 0.08, 0.014 }, visible = false, children = {
        image{ name = "back", size = { 0.08, 0.014 }, texture = "hud/bar_back.tex" },
        progress_bar{ name = "healthBar", size = { 0.075, 0.008 }, fill = "horizontal",
                      texture = "hud/bar_fill.tex", colour = { 200, 64, 44 } },
    } }
    bar("using", { 0.5, 0.55 }, { 0.07, 0.014 }, kGold)
    group{ name = "alarm", at = { 0.5, 0.9 }, size = { 0.3, 0.08 }, children = {
        label{ name = "alarmlabel", at = { 0, 0.018 }, size = { 0.3, 0.09 }, style = text(26, "centre", { 230, 80, 60 }) },
        label{ name = "alarmtimeout", at = { 0, -0.022 }, size = { 0.3, 0.069 }, style = text(20) },
    } }
end

-- The item in hand stands left of the lower right corner, where the icon of a save in progress shows.
local kItemX = 0.85

local function items()
    group{ name = "activeItemGrp", at = { kItemX, 0.14 }, size = { 0.14, 0.2 }, children = {
        group{ name = "activeItem", size = { 0.07, 0.125 }, children = {
            image{ name = "borderImg", size = { 0.07, 0.125 },
                   textures = { active_ready = { "hud/frame.tex", colour = kGold },
                                active = { "hud/frame.tex", colour = { 150, 140, 124 } },
                                inactive = { "hud/frame.tex", colour = { 70, 66, 60 } } } },
            group{ name = "itemImg", size = { 0.05, 0.09 }, children = { image{ name = "image", size = { 0.05, 0.09 } } } },
            label{ name = "itemTxt", at = { 0.025, -0.045 }, size = { 0.03, 0.056 }, style = text(16) },
            progress_bar{ name = "cooldownBar", at = { 0, -0.07 }, size = { 0.065, 0.008 }, fill = "horizontal",
                          texture = "hud/bar_fill.tex", colour = kGold },
        } },
        label{ name = "activeItemTxt", at = { 0, 0.08 }, size = { 0.14, 0.062 }, style = text(18) },
        label{ name = "yButton", at = { -0.05, -0.08 }, size = { 0.03, 0.044 }, text = "|Y", style = text(kPadGlyphSize) },
        group{ name = "dpad", at = { -0.055, 0 }, size = { 0.03, 0.053 }, children = {
            image{ name = "image", size = { 0.03, 0.053 },
                   textures = { up = "hud/dpad_up.tex", right = "hud/dpad_right.tex", down = "hud/dpad_down.tex",
                                left = "hud/dpad_left.tex", all = "hud/dpad_all.tex" } },
        } },
        label{ name = "activeItemKey", at = { -0.055, 0 }, size = { 0.03, 0.062 }, style = text(18, "centre", kGold) },
    } }
    group{ name = "helpText", at = { kItemX, 0.03 }, size = { 0.14, 0.03 }, children = {
        label{ name = "text", size = { 0.14, 0.049 }, text = "#hud_item_help", style = text(14) },
    } }
    local slots = {
        instance{ name = "item0", template = "radialslot", at = { 0, 0.11 } },
        instance{ name = "item1", template = "radialslot", at = { 0.065, 0 } },
        instance{ name = "item2", template = "radialslot", at = { 0, -0.11 } },
        instance{ name = "item3", template = "radialslot", at = { -0.065, 0 } },
    }
    local children = {
        image{ name = "controllerBGImg", size = { 0.2, 0.356 }, texture = "hud/radial_pad.tex" },
        -- On the keyboard the places stand in a row from the left place's x, each over its key.
        image{ name = "keyboardBGImg", at = { 0.04, -0.13 }, size = { 0.3, 0.172 }, texture = "hud/radial_keys.tex",
               visible = false },
        label{ name = "nameTxt", at = { 0, 0.21 }, size = { 0.3, 0.076 }, style = text(22, "centre", kGold) },
        label{ name = "descTxt", at = { 0, 0.18 }, size = { 0.3, 0.056 }, style = text(16) },
    }
    for i = 0, 3 do
        children[#children + 1] = label{ name = "itemKey" .. i, at = { -0.065 + i * 0.07, -0.18 }, size = { 0.05, 0.062 },
                                         visible = false, style = text(18, "centre", kGold) }
    end
    for _, slot in ipairs(slots) do
        children[#children + 1] = slot
    end
    group{ name = "radialMenu", at = { 0.8, 0.25 }, size = { 0.3, 0.4 }, visible = false, children = children }
end

local function score()
    label{ name = "scoreTxt", at = { 0.87, 0.94 }, size = { 0.2, 0.111 }, text = "0", style = text(32, "centre", kGold) }
    label{ name = "multiTxt", at = { 0.95, 0.89 }, size = { 0.08, 0.069 }, style = text(20, "right") }
    local function panel(name, colour)
        local lines = {}
        for i = 0, 2 do
            lines[#lines + 1] = label{ name = "actionTxt" .. i, at = { 0, -0.03 - i * 0.028 }, size = { 0.2, 0.056 },
                                       visible = false, style = text(16, "right") }
        end
        lines[#lines + 1] = label{ name = "bonusTxt", size = { 0.2, 0.083 }, style = text(24, "right", colour) }
        return group{ name = name, at = { 0, -0.08 }, size = { 0.2, 0.15 }, visible = false, children = lines }
    end
    group{ name = "scoreGrp", at = { 0.87, 0.85 }, size = { 0.2, 0.2 }, children = {
        panel("bonusGrp", kGold), panel("penaltyGrp", { 220, 70, 50 }),
    } }
end

local function notices()
    notice("unlock", { 0.5, 0.345 }, 0.5, 2) -- over the caption line, which rises while a scroll is read
    notice("objective", { 0.2, 0.72 }, 0.36, 1)
    notice("seal", { 0.2, 0.58 }, 0.36, 1)
    notice("style_unlock", { 0.8, 0.58 }, 0.36, 1)
end

local function buttonMap()
    local pad, keys = {}, {}
    local rows = { { "A", "JumpKey", "|A" }, { "B", "RMB", "|RMB" }, { "X", "LMB", "|LMB" }, { "Y", "ItemKey", "|Y" } }
    for i, row in ipairs(rows) do
        local at = { 0, 0.1 - i * 0.04 }
        pad[i] = mappedButton(row[1], at, "|" .. row[1], kPadGlyphSize, 0.015)
        keys[i] = mappedButton(row[2], at, row[3], 16, 0.025)
    end
    group{ name = "buttonMap", at = { 0.08, 0.12 }, size = { 0.2, 0.16 }, children = {
        group{ name = "controllerMap", size = { 0.2, 0.16 }, children = pad },
        group{ name = "pcMap", size = { 0.2, 0.16 }, visible = false, children = keys },
    } }
end

local function controller()
    group{ name = "controller", at = { 0.5, 0.2 }, size = { 0.25, 0.25 }, visible = false, children = {
        label{ name = "text", at = { 0, 0.145 }, size = { 0.3, 0.069 }, style = text(20) },
        -- The pad and its buttons, hidden while the player plays on the keyboard.
        group{ name = "display", size = { 0.2, 0.2 }, children = {
            image{ name = "body", size = { 0.2, 0.2 }, texture = "hud/controller.tex" },
            padPart("a", { 0.055, -0.025 }, "|A"), padPart("b", { 0.075, 0.0 }, "|B"),
            padPart("x", { 0.035, 0.0 }, "|X"), padPart("y", { 0.055, 0.025 }, "|Y"),
            padPart("lb", { -0.06, 0.075 }, "|LB"), padPart("lt", { -0.06, 0.1 }, "|LT"),
            padPart("rb", { 0.06, 0.075 }, "|RB"), padPart("rt", { 0.06, 0.1 }, "|RT"),
            padPart("lstick", { -0.055, 0.0 }, "|L"), padPart("rstick", { 0.025, -0.045 }, "|R"),
            padPart("dpad", { -0.025, -0.045 }, "|DP"),
        } },
    } }
end

function hud.Groups()
    portrait()
    bars()
    items()
    score()
    notices()
    buttonMap()
    controller()
end

return hud
