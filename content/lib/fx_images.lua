-- White pictures for effects to colour. Each function declares its image and gives the name.
local images = {}

local function declare(name, size, svg)
    images[name] = function()
        image{ name = name, size = { size, size }, svg = svg }
        return name
    end
end

declare("dot", 32, [[<radialGradient id="g"><stop offset="0.3" stop-color="#fff"/>
    <stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient><circle cx="16" cy="16" r="15" fill="url(#g)"/>]])
-- Soft along its left and right sides, for beams.
declare("cord", 16, [[<linearGradient id="g"><stop stop-color="#fff" stop-opacity="0"/><stop offset="0.35" stop-color="#fff"/>
    <stop offset="0.65" stop-color="#fff"/><stop offset="1" stop-color="#fff" stop-opacity="0"/></linearGradient>
    <rect width="16" height="16" fill="url(#g)"/>]])
declare("shard", 16, '<path d="M8 1L14 14L3 11Z" fill="#fff"/>')
declare("hoop", 256, '<circle cx="128" cy="128" r="124" fill="#fff" fill-opacity="0.06" stroke="#fff" stroke-width="3"/>')
declare("chevron", 64, '<path d="M12 18L32 44L52 18" fill="none" stroke="#fff" stroke-width="9" stroke-linecap="round" stroke-linejoin="round"/>')
declare("reticle", 64, '<circle cx="32" cy="32" r="27" fill="none" stroke="#fff" stroke-width="5" stroke-dasharray="28 14.4"/>')

return images
