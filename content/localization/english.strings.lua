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
}
