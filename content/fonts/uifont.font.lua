face = "DejaVuSans"
sizes = { 16, 24, 32, 48 }
ranges = { { 0x20, 0x7E }, { 0xA0, 0xFF }, { 0x152, 0x153 }, { 0x2013, 0x2026 }, { 0x25B6, 0x25B6 }, { 0x25C0, 0x25C0 } }

-- The coin of the escape "|$".
picture{ code = 0xE100, svg = [[
    <circle cx="16" cy="16" r="11" fill="#e8b93c" stroke="#8a6414" stroke-width="2"/>
    <path d="M16 10 L21 16 L16 22 L11 16 Z" fill="#8a6414"/>]] }
