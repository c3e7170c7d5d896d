-- A one-way floor, 192 wide, that follows the item's motion path.
dofile("lib/prop_types.lua").fixture("moving_platform")
physics.gravitymultiplier = 0
