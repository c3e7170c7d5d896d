-- Shorthands for state graphs:  local graph = dofile("lib/states.lua")
local names = dofile("lib/names.lua")
local graph = {}

-- Transitions. The actions run before the state is left.
function graph.to(state, condition, ...)
    return { transitiontype = "simple", dest = state, condition = condition, actions = { ... } }
end
function graph.shared(set) return { transitiontype = "shared", sharedset = set } end

-- Stands among the transitions, but only runs its actions, on every tick on which the condition holds.
function graph.whenever(condition, ...)
    return { transitiontype = "compound", condition = condition, conditionactions = { ... } }
end
function graph.always(...) return graph.whenever(nil, ...) end

-- An event's handler, from actions and transitions in any order.
function graph.on(event, ...)
    local handler = { handlertype = "normal", event = event, actions = {}, transitions = {} }
    for _, entry in ipairs({ ... }) do table.insert(entry.Type and handler.actions or handler.transitions, entry) end
    return handler
end

-- Handlers that keep these events from the graph's defaults.
function graph.ignoring(...)
    local handlers = {}
    for i, event in ipairs({ ... }) do handlers[i] = { handlertype = "null", event = event } end
    return unpack(handlers)
end

-- An `at_time` list that runs the actions at each of these seconds.
function graph.at(times, ...)
    local entries = {}
    for _, time in ipairs(times) do
        for _, action in ipairs({ ... }) do table.insert(entries, { attime = time, action = action }) end
    end
    return entries
end

function graph.tags(...) return table.concat({ ... }, ", ") end

-- Keeps a figure from tilting with the ground: its poses for walls and ceilings are drawn as they are seen.
function graph.upright(states)
    for _, state in ipairs(states) do
        state.params = state.params or {}
        state.params[names.tilt_with_ground] = 0
    end
    return states
end

return graph
