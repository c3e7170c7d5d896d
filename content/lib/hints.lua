-- The hints that fx/words.fx.lua writes in the air, each the text "hint_NAME" of the string table:
--   local hints = dofile("lib/hints.lua")
return {
    -- The foundry's.
    "move", "hide", "climb", "wire", "hook", "climb_back", "steam", "ceiling", "takedown", "throw", "hoist",
    "grapple",
    -- The counting house's.
    "lamp", "ladder", "cable", "clerk",
}
