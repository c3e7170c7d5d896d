-- The beam that a swing's rope is thrown over. It draws the rope; the level's edge tagged "swing" bears the weight.
dofile("lib/prop_types.lua").fixture("swing")

combat = { invincible = true, aimfx = "rope", aimfxoffset = { 0, -14 } }
stategraph.updateeverytick = true
