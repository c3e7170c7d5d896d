-- Draws the parts of the player's figure in one set of colours. The game swaps the sets as the light falls on him.
local figure = dofile("lib/figure.lua")
local shape, limb = figure.shape, figure.limb

return function(colour)
    local function part(name, box, ...) figure.part(name, box, table.concat({ ... }), colour.rim) end

    part("thigh", { -9, -34, 9, 9 }, limb(27, 7.5, 5.2, colour.legs))
    part("shin", { -7, -32, 7, 7 }, limb(27, 5.2, 3, colour.legs))
    part("foot", { -6, -6, 15, 5 }, shape("M-4 3 L3 3 Q7 -1 13 -2.5 L13 -4 L-4 -4 Z", colour.legs))
    for _, side in ipairs({ "", "near_" }) do
        part(side .. "arm", { -7, -26, 7, 7 }, limb(21, 5, 3.6, colour.sleeves))
        part(side .. "forearm", { -6, -26, 6, 6 },
            limb(18, 3.6, 2.6, colour.sleeves), ('<circle cy="-20.5" r="3.6" fill="%s"/>'):format(colour.skin))
    end
    part("torso", { -17, -12, 13, 42 },
        shape("M-8 22 Q-16 20 -15 10 Q-14 4 -7 6 Z", colour.legs), -- a satchel
        shape("M-10 -9 Q-6 8 -9 26 Q-9 38 0 38 Q10 36 10 25 Q6 10 9 -6 Z", colour.tunic),
        shape("M-8 6 L7.5 4 L7.5 8 L-8 10 Z", colour.scarf))
    part("head", { -21, -7, 16, 25 },
        shape("M-8 0 Q-12 8 -19 17 Q-8 24 3 22 Q11 20 14 13 L10 2 Q2 -3 -8 0 Z", colour.tunic),
        shape("M3 15 L11.5 13.5 L10 5 Q3 5 3 15 Z", colour.skin),
        shape("M6 12.6 L11 11.6 L10.6 9.6 L6.6 10.2 Z", colour.eye),
        shape("M-9 3 Q0 2 11 6 L10 -1 Q0 -7 -9 -3 Z", colour.scarf))
    part("trail", { -9, -40, 7, 4 },
        shape("M-3 2 Q-8 -12 -4 -22 Q-2 -30 -7 -38 L0 -34 L3 -37 Q5 -28 2 -20 Q0 -10 4 2 Z", colour.scarf))
end
