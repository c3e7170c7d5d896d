-- What the player can unlock, buy and equip. An equip slot's "radialpos" is where its item sits in the radial
-- selector ("up", "right", "down" or "left"), as the player's attributes also give it for each consumable.
Unlockables = {
    Categories = {
        { id = "gadgets", displayname = "#unlock_category_gadgets", shop = true },
        { id = "scrolls", displayname = "#unlock_category_scrolls", acquirebackground = "unlock_band_scrolls" },
        { id = "hints", displayname = "#unlock_category_hints" },
    },
    EquipSlots = {
        { id = "slot_dart", equiptype = "dart", displayname = "#equipslot_dart", radialpos = "up", equip = true },
        { id = "slot_noisemaker", equiptype = "noisemaker", displayname = "#equipslot_noisemaker",
          radialpos = "down", equip = true },
    },
    Unlocks = {
        { id = "dart", category = "gadgets", displayname = "#unlock_dart", displaydesc = "#unlock_dart_description",
          equipslot = "slot_dart", unlocked = true },
        { id = "noisemaker", category = "gadgets", displayname = "#unlock_noisemaker",
          displaydesc = "#unlock_noisemaker_description", equipslot = "slot_noisemaker", unlocked = true },
        { id = "soft_soles", category = "gadgets", displayname = "#unlock_soft_soles",
          displaydesc = "#unlock_soft_soles_description", cost = 3, loadout = false },
        { id = "scroll_founder", category = "scrolls", displayname = "#unlock_scroll_founder",
          displaydesc = "#unlock_scroll_founder_description", level = "foundry", loadout = false,
          image = "scroll_founder.tex", audio = "tovak/HUD/Scroll_Founder",
          caption = "#unlock_scroll_founder_description" },
        { id = "scroll_furnace", category = "scrolls", displayname = "#unlock_scroll_furnace",
          displaydesc = "#unlock_scroll_furnace_description", level = "foundry", loadout = false,
          image = "scroll_furnace.tex", audio = "tovak/HUD/Scroll_Furnace",
          caption = "#unlock_scroll_furnace_description" },
        { id = "scroll_ledger", category = "scrolls", displayname = "#unlock_scroll_ledger",
          displaydesc = "#unlock_scroll_ledger_description", level = "foundry", loadout = false,
          image = "scroll_ledger.tex", audio = "tovak/HUD/Scroll_Ledger",
          caption = "#unlock_scroll_ledger_description" },
        { id = "map_hint", category = "hints", displayname = "#unlock_map_hint",
          displaydesc = "#unlock_map_hint_description", level = "foundry", loadout = false },
    },
}
