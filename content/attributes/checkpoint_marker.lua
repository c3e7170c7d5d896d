-- A candle on a stone, which lights when the player passes. It is too faint to give him away.
dofile("lib/prop_types.lua").fixture("checkpoint_marker")
