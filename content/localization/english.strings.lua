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

    movie_foundry_seal = "The founder's seal. Tonight it leaves the foundry.",
}
