#include "sim/ai/graph/BehaviourGraph.h"

#include "util/Log.h"
#include "util/LuaObject.h"

#include <utility>

namespace AI
{
namespace
{
cBehaviourTransition ReadTransition(const LuaObject& lua)
{
    cBehaviourTransition transition;
    if (!lua.Get("dest", transition.destination))
        return transition;
    if (const LuaObject condition = lua.Table("condition"))
        transition.condition = Sim::NewCondition(condition);
    lua["debuginfo"].Get("filename", transition.fileName);
    lua["debuginfo"].Get("linenumber", transition.lineNumber);
    return transition;
}

cBehaviourTransitionSet ReadTransitions(const LuaObject& owner)
{
    cBehaviourTransitionSet set;
    for (const LuaObject& entry : owner["transitions"].Values())
    {
        if (entry.IsTable())
            set.transitions.push_back(ReadTransition(entry));
    }
    return set;
}

bool ReadEvents(const LuaObject& owner, cBehaviourEventHandlerSet& handlers)
{
    for (const LuaObject& entry : owner["events"].Values())
    {
        if (!entry.IsTable())
        {
            LogInfo(LogChannel::Game, "expected table while parsing events");
            return false;
        }
        cHashedString event;
        if (!entry.Get("event", event))
            return false;
        handlers[event] = ReadTransitions(entry);
    }
    return true;
}

bool ReadState(const LuaObject& lua, cBehaviourGraphState& state)
{
    lua.Get("priority", state.priority);
    lua.Get("protectiongiven", state.protectionGiven);
    lua.Get("protectionneeded", state.protectionNeeded);
    state.name = lua.GetHash("name");

    const LuaObject behaviour = lua["behaviour"];
    state.behaviourType = behaviour["type"].IsString() ? behaviour.GetHash("type") : state.behaviourType;
    state.params.Load(behaviour["params"]);
    state.tags.FromString(lua.GetString("tags"));

    if (!ReadEvents(lua, state.events))
        return false;
    state.transitions = ReadTransitions(lua);
    return true;
}
} // namespace

const cBehaviourTransition* cBehaviourTransitionSet::Evaluate(const Sim::Context& context) const
{
    for (const cBehaviourTransition& transition : transitions)
    {
        if (Sim::EvaluateCondition(transition.condition, context))
            return &transition;
    }
    return nullptr;
}

bool cBehaviourGraph::LoadFromLua(const LuaObject& file)
{
    const LuaObject lua = file.Table("BehaviourGraph");
    if (!lua)
        return false;

    defaultState = lua.GetHash("defaultstate");
    if (!defaultState)
        defaultState = "idle"_hash;
    name = lua.GetString("name");

    for (const LuaObject& entry : lua["states"].Values())
    {
        if (!entry.IsTable())
        {
            LogInfo(LogChannel::Game, "expected table while parsing states in behaviourgraph %s", name.c_str());
            return false;
        }
        cBehaviourGraphState state;
        if (!ReadState(entry, state))
            return false;
        const cHashedString stateName = state.name;
        states[stateName] = std::move(state);
    }
    return ReadEvents(lua, events);
}

const cBehaviourGraphState* cBehaviourGraph::FindState(cHashedString stateName) const
{
    const auto found = states.find(stateName);
    return found != states.end() ? &found->second : nullptr;
}
} // namespace AI
