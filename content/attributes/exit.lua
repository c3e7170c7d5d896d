-- A gate that opens once every objective is taken. Walking into it then wins the level.
dofile("lib/prop_types.lua").fixture("exit")
