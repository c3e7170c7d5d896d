-- The player's dart. It breaks lamps, and only annoys guards.
stategraph = { statefile = "dart", defaultstate = "flying", updateeverytick = true }
viz = { sources = { "thrown" }, animnode = "dart_rig" }
physics = { radius = 4, gravitymultiplier = 0.2, ignoreonewayplatforms = true }
projectile = { collidedistance = 32, releaseoncollide = true }
combat = { invincible = true }
