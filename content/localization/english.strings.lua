-- The English texts, which also stand in for any that another language lacks.
-- A key is a text's name, or its name hash as ["0x1234ABCD"].
Strings = {
    locale_english = "English",
    locale_french = "Français",
    locale_italian = "Italiano",
    locale_german = "Deutsch",
    locale_spanish = "Español",
    locale_japanese = "Japanese",

    guard_suspicious = "What was that?",
    guard_spotted = "Intruder! Over here!",
    guard_body = "Man down! Sound the alarm!",
    guard_calm = "Must have been nothing.",

    title = "Take the founder's seal, and leave unseen.",
    objective_seal = "Take the founder's seal",
    hint_move = "|LH walks. |A jumps.\n|RT runs, and is heard.",
    hint_hide = "Light gives you away.\n|B hides.",
    hint_climb = "Walk into a wall to climb it.\n|LV climbs a ladder.",
    hint_swing = "Run, jump,\nand jump again to let go.",
    hint_takedown = "|X strikes from behind.\n|B drags him.",
    hint_throw = "|Y throws: |DU a dart, |DD a noise maker.\nOr jump to the ceiling.",
    hint_grapple = "Jump to the cable. |RB grapples.",

    objective_ghost = "Reach the gate unseen",

    campaign_default = "The Thief's Road",
    world_city = "The City",
    level_foundry = "The Foundry",
    level_foundry_description = "The founder keeps his seal in the workshop. Take it, and leave by the cranes.",
    seal_ghost = "Ghost: reach the gate with nobody watching.",

    unlock_category_gadgets = "Gadgets",
    unlock_category_scrolls = "Scrolls",
    equipslot_dart = "Dart",
    equipslot_noisemaker = "Noise maker",
    unlock_dart = "Dart",
    unlock_dart_description = "Puts out a lamp from afar.",
    unlock_noisemaker = "Noise maker",
    unlock_noisemaker_description = "Draws a guard to where it lands.",
    unlock_soft_soles = "Soft soles",
    unlock_soft_soles_description = "Running makes less noise.",
    unlock_scroll_founder = "The founder's letter",
    unlock_scroll_founder_description = "A letter found in the foundry, about a seal that opens more than doors.",

    tracking_shadows = "Shadow work",
    stat_takedowns = "Quiet hands",
    stat_takedowns_description = "Take down three guards from behind.",
    stat_hiddenbodies = "Out of sight",
    stat_hiddenbodies_description = "Leave a body in the dark.",
    stat_unseenexits = "Nobody saw a thing",
    stat_unseenexits_description = "Reach a level's gate with nobody watching.",

    commentary_design = "Design",
    commentary_foundry_street = "The street teaches the light: every lamp is a place that the watchman can see you.",
    commentary_foundry_workshop = "The workshop gives two guards and two ways past them, over the top or through.",

    tip_light = "Guards see you in the light. Stay in the dark.",
    tip_noise = "Running is heard. Walk when a guard is near.",
    tip_bodies = "A guard who finds a body raises the alarm. Drag it into the dark.",
    tip_foundry_seal = "The seal is kept at the far end of the workshop.",
    tip_foundry_cranes = "Ride the hoist, then grapple up to the gate.",
}
