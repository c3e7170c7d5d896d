-- Names that the engine knows only by their hash. Each text here hashes to the engine's number.
return {
    -- State tags
    holds_on_to_walls = "key_rqbdog3", -- 0xB0BF29DA

    -- Senses
    sight = "key_uhzds07", -- 0xCB9AA2BD

    -- Sources for `hastag`
    squad_role = "key_f8xa2wr", -- 0xE39C5F12
}
