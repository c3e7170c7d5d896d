-- Names that the engine knows only by their hash. Each text here hashes to the engine's number.
return {
    -- State tags
    holds_on_to_walls = "key_rqbdog3", -- 0xB0BF29DA

    -- The global texture bank, and images in it
    global_bank = "key_y5qbsf0", -- 0xF94811F0
    vision_cone_image = "key_ka4aebi", -- 0xADCD6FE9
    default_light_shaft = "key_aqrbgfv", -- 0x55AC25D7

    -- Senses
    sight = "key_uhzds07", -- 0xCB9AA2BD

    -- Sources for `hastag`
    squad_role = "key_f8xa2wr", -- 0xE39C5F12
}
