-- The board that frames a dialog: "dialog_panel.tex" stretched over its rectangle. The picture's inner line lies at
-- a fixed share of its 512 x 256 pixels, 17 of them from each edge to the line's inner side, so on a taller or wider
-- board the line sits further in. Titles, buttons and rows keep inside it.
local panel = {}

local kPicture = { 512, 256 }
local kLine = 17
local kGap = 0.008 -- between the line and what sits next to it

-- The board's picture, and the rectangle inside its line: left, right, top and bottom in screen units.
function panel.Board(name, at, size)
    image{ name = name, at = at, size = size, texture = "dialog_panel.tex" }
    return panel.Inside(at, size)
end

function panel.Inside(at, size)
    local dx, dy = size[1] * kLine / kPicture[1], size[2] * kLine / kPicture[2]
    return { left = at[1] - size[1] / 2 + dx, right = at[1] + size[1] / 2 - dx,
             top = at[2] + size[2] / 2 - dy, bottom = at[2] - size[2] / 2 + dy }
end

-- The centre height of a row `height` high just under the line's top, or just over its bottom.
function panel.Below(inside, height) return inside.top - kGap - height / 2 end
function panel.Above(inside, height) return inside.bottom + kGap + height / 2 end

return panel
