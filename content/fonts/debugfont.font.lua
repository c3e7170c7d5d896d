face = "DejaVuSansMono"
sizes = { 16 }
ranges = { { 0x20, 0x7E } }

-- Stretched behind a string as its background.
picture{ code = 255, svg = [[<rect width="32" height="32" fill="white"/>]] }
