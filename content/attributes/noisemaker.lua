-- A clockwork rattle that draws guards to where it lands.
stategraph = { statefile = "noisemaker", defaultstate = "flying", updateeverytick = true }
viz = { sources = { "thrown" }, animnode = "noisemaker_rig" }
physics = { radius = 7, groundfriction = 20, gravitymultiplier = 0.6 }
