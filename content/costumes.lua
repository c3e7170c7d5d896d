-- The player's outfits. A costume may show or hide the loadout's equip slots.
costumes = {
    -- Dark cloth and one pouch: the second gadget stays behind.
    { name = "shadow", unlock = "costume_shadow", menufg = "menu_city_fg.tex",
      equipslots = { { slot = "slot_gadget_b", shown = false } } },
    { name = "ash", unlock = "costume_ash" },
    -- A counting-house clerk's coat, with pockets for both gadgets.
    { name = "clerk", unlock = "costume_clerk" },
}
