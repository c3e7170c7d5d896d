-- Names that the engine knows only by their hash. Each text here hashes to the engine's number.
return {
    -- State tags
    holds_on_to_walls = "key_rqbdog3", -- 0xB0BF29DA: even those that he does not face
    holds_on_to_ceilings = "key_713daax", -- 0x4A7196ED
    catches_lines = "key_xb7cv8m", -- 0xD52FA975: ladders, hand lines and zip lines
    on_swing_point = "key_388aua1", -- 0x5EDF2437
    pulled_by_rope = "key_vvyhdhf", -- 0x4736EC13

    -- The global texture bank, and images in it
    global_bank = "key_y5qbsf0", -- 0xF94811F0
    vision_cone_image = "key_ka4aebi", -- 0xADCD6FE9
    default_light_shaft = "key_aqrbgfv", -- 0x55AC25D7
    map_region_circle = "key_lsqb3bw", -- 0x5851A1B0: the disc of a round objective region on the map

    -- State parameters
    tilt_with_ground = "key_gkualqv", -- 0x756311E1

    -- Events
    on_pull_arrived = "key_n5scg1j", -- 0x75B19A49
    on_swing_point_left = "key_mqtb5jw", -- 0xCEED0BB0

    -- Values
    at_ladder_top = "key_3cbbg3p", -- 0x648EFC94
    at_ladder_foot = "key_bqqagfn", -- 0xB963E490
    facing_throw = "key_49fcp3r", -- 0xDA18CF0D

    -- Senses, and what they notice
    sight = "key_uhzds07", -- 0xCB9AA2BD
    corpse = "key_8pucziq", -- 0xF649A6FC

    -- Sources for `hastag`
    squad_role = "key_f8xa2wr", -- 0xE39C5F12

    -- Leaderboards
    overall_board = "key_n1vc3gy", -- 0xCF601975: the campaign's totals, and each level's best among its details

    -- Interface pictures
    locked_scroll = "scroll_locked_fv5aemq", -- 0x016E860A: an uncollected scroll
}
