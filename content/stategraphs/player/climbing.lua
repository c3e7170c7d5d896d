-- The player on walls (all but those tagged "noclimb"), under ceilings (those tagged "climbable") and on ladders.
local act = dofile("lib/actions.lua")
local graph = dofile("lib/states.lua")
local is = dofile("lib/conditions.lua")
local names = dofile("lib/names.lua")
local pad = dofile("lib/controls.lua")
local to, whenever, always = graph.to, graph.whenever, graph.always

local CLIMB_SPEED, CEILING_SPEED, LADDER_SPEED = 240, 190, 260

local CLINGING = graph.tags(names.holds_on_to_walls, names.holds_on_to_ceilings, "cantuse")

local function roofed(tag) return is.blocked({ 0, 0 }, { 0, 36 }, tag) end
local at_dead_end = is.all(roofed(), is.no(roofed("climbable")))

-- Pushing at a wall climbs it too, but only up takes him round on to the ceiling.
local ascends = is.all(is.no(pad.down), is.no(at_dead_end),
    is.any(is.all(pad.forward, is.no(roofed())), is.all(pad.up, is.no(is.all(pad.forward, roofed())))))

local function on_wall(state, speed, ...)
    state.tags, state.playmode = CLINGING, "loop"
    state.transitions = {
        to("fall", is.set("inair")),
        to("leap", pad.pressed("jump"), act.turn, act.launch(520, 1150)),
        to("drop", is.all(pad.back, is.blocked({ 0, 0 }, { 0, -50 })), act.turn, act.launch(200, 0)),
        ...
    }
    table.insert(state.transitions, always(act.pace(speed)))
    return state
end

local function under_ceiling(state, speed, ...)
    state.tags, state.playmode = CLINGING, "loop"
    state.transitions = {
        to("fall", is.any(is.set("inair"), is.set("onground"))),
        to("wall", is.set("onwall")),
        to("drop", is.any(pad.pressed("jump"), pad.down), act.launch(0, -100)),
        ...
    }
    table.insert(state.transitions, always(act.pace(speed)))
    return state
end

-- A floor a step beyond the ladder's top, no higher than his chest: a step towards it climbs the rest and off on to it.
-- The ladder's own landing is narrower than a step, so that a step towards a drop leaves him holding on.
local floor_ahead = { type = "geoprobe", pt1 = { 48, 96 }, pt2 = { 48, 0 } }
local climbs = is.any(pad.up, is.all(pad.forward, floor_ahead))

local function on_ladder(state, speed, ...)
    state.tags, state.playmode = "onshimmy, ignoreonewayplatforms", "loop"
    state.transitions = { whenever(pad.back, act.turn), to("leap", pad.pressed("jump"), act.launch(360, 900)), ... }
    table.insert(state.transitions, always(act.shimmy(speed)))
    return state
end

local on_ground, on_ceiling = is.set("onground"), is.set("onceiling")

return {
    on_wall({ name = "wall", anim = "wall" }, 0,
        to("step_back", on_ground), to("ceiling", on_ceiling), to("wall_up", ascends), to("wall_down", pad.down)),
    on_wall({ name = "wall_up", anim = "wall_up" }, CLIMB_SPEED,
        to("mantle", on_ground), to("round_corner", on_ceiling, act.turn), to("wall", is.no(ascends))),
    on_wall({ name = "wall_down", anim = "wall_down" }, -CLIMB_SPEED,
        to("step_back", on_ground), to("round_corner", on_ceiling), to("wall", is.no(pad.down))),
    -- A body holds on to any wall that it faces and touches.
    { name = "step_back", anim = "land", duration = 0.08,
      on_enter = { act.pace(-120) }, end_transitions = { to("idle") } },
    {
        name = "mantle", anim = "mantle", on_enter = { act.pace(120) },
        transitions = { to("fall", is.set("inair")) }, end_transitions = { to("idle") },
    },

    -- Far enough along the ceiling to be out of the wall's reach.
    under_ceiling({ name = "round_corner", anim = "ceiling_crawl", duration = 0.15,
                    end_transitions = { to("ceiling") } },
        CEILING_SPEED),
    under_ceiling({ name = "ceiling", anim = "ceiling" }, 0,
        whenever(pad.back, act.turn), to("ceiling_crawl", pad.forward)),
    under_ceiling({ name = "ceiling_crawl", anim = "ceiling_crawl" }, CEILING_SPEED, to("ceiling", is.no(pad.forward))),

    on_ladder({ name = "ladder", anim = "ladder" }, 0, to("ladder_up", climbs), to("ladder_down", pad.down)),
    on_ladder({ name = "ladder_up", anim = "ladder_up" }, LADDER_SPEED,
        to("off_ladder", is.set(names.at_ladder_top), act.launch(0, 760)), to("ladder", is.no(climbs))),
    on_ladder({ name = "ladder_down", anim = "ladder_down" }, -LADDER_SPEED,
        to("drop", is.set(names.at_ladder_foot)), to("ladder", is.no(pad.down))),
    {
        name = "off_ladder", anim = "jump", duration = 0.5, tags = "aircontrol",
        transitions = { to("land", is.set("onground")) }, end_transitions = { to("fall") },
    },
}
