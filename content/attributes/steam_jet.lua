-- A hazard: a floor vent that hisses, then scalds whoever stands over it, by turns.
dofile("lib/prop_types.lua").fixture("steam_jet")

combat = { invincible = true }
