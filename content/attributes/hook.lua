-- The player's grappling hook, which pulls him to the swing point that it reaches.
stategraph = { statefile = "hook", defaultstate = "flying", updateeverytick = true }
viz = { sources = { "thrown" }, animnode = "hook_rig" }
physics = { radius = 4, gravitymultiplier = 0, ignoreonewayplatforms = true }
projectile = { collidedistance = 60, pullparentoncollide = true, pullparentaccel = 7000 }
