#include "sim/stategraph/StateGraph.h"

#include "util/Log.h"
#include "util/LuaObject.h"

#include <utility>

namespace StateGraph
{
namespace
{

template <class Value>
const Value* Find(const std::map<cHashedString, Value>& map, cHashedString key)
{
    const auto found = map.find(key);
    return found != map.end() ? &found->second : nullptr;
}

bool LoadSubStates(cState& state, const LuaObject& table, sGraphLoader& loader)
{
    const std::vector<LuaObject> entries = table.Table("substates").Values();
    if (entries.empty())
        return LoadSubState(state.subStates.emplace_back(), table, state.name, loader);

    for (const LuaObject& entry : entries)
    {
        if (!entry.IsTable())
            return FailLoad("expected table while parsing substates of state %s", state.name.c_str());
        if (!LoadSubState(state.subStates.emplace_back(), entry, state.name, loader))
            return false;
    }
    for (sSubState& subState : state.subStates)
        if (!subState.LoadFromLua(table, state.name, loader))
            return false;
    return true;
}

/// Reads a section of named sets, each from the table under `key` of its entry; an entry without one fails the graph.
template <class Set>
bool LoadNamedSets(std::map<cHashedString, Set>& sets, const LuaObject& section, const char* key, const char* missing,
                   bool (*loadSet)(Set&, const LuaObject&, sGraphLoader&), sGraphLoader& loader)
{
    for (const LuaObject& entry : section.Values())
    {
        const LuaObject table = entry.Table(key);
        if (!table)
            return FailLoad("%s", missing);
        Set set;
        if (!loadSet(set, table, loader))
            return false;
        sets[entry.GetHash("name")] = std::move(set);
    }
    return true;
}

} // namespace

bool cState::LoadFromLua(const LuaObject& table, sGraphLoader& loader)
{
    name = table.GetString("name");
    id = cHashedString(name);
    startState = id == kIdleState || table.GetOr("start", false) ? id : table.GetHash("startstate");
    debugInfo.Load(table);
    return LoadSubStates(*this, table, loader) && LoadEventHandlerList(events, table.Table("events"), loader);
}

const sSubState& cState::PickSubstate(const Sim::Context& context) const
{
    for (const sSubState& subState : subStates)
        if (Sim::EvaluateCondition(subState.condition, context))
            return subState;
    return subStates.front();
}

bool cStateGraph::LoadFromLua(const LuaObject& file, const StateGraphLoadContext& context)
{
    const LuaObject table = file.Table("StateGraph");
    sGraphLoader loader{{context.level, nullptr}, {}};
    name = table.GetString("name");
    table.Table("InactiveEvents").As(inactiveEvents);
    if (!LoadStates(table.Table("States"), loader) ||
        !LoadEventHandlerList(defaultEvents, table.Table("DefaultEvents"), loader) ||
        !LoadNamedSets(commonEvents, table.Table("CommonEvents"), "events",
                       "Couldn't find events table in commonevents", LoadEventHandlerList, loader) ||
        !LoadNamedSets(commonTransitions, table.Table("CommonTransitions"), "transitions",
                       "Could not find transition table in commontransition UNK", LoadTransitionList, loader) ||
        !LoadCommonActions(table.Table("CommonActions"), loader))
        return false;
    ReportMissingStates(loader);
    return true;
}

bool cStateGraph::LoadStates(const LuaObject& list, sGraphLoader& loader)
{
    for (const LuaObject& entry : list.Values())
    {
        if (!entry.IsTable())
            return FailLoad("expected table while parsing states in stategraph %s", name.c_str());
        cState state;
        if (!state.LoadFromLua(entry, loader))
            return FailLoad("Could not load state %s of stategraph %s", state.name.c_str(), name.c_str());
        if (states.contains(state.id))
            LogInfo(LogChannel::Game, "Duplicate state %s found in %s, overriding", "UNK", name.c_str());
        const cHashedString id = state.id;
        states[id] = std::move(state);
    }
    return true;
}

bool cStateGraph::LoadCommonActions(const LuaObject& list, sGraphLoader& loader)
{
    bool loadedAll = true;
    for (const LuaObject& entry : list.Values())
    {
        if (!entry.IsTable())
            LogInfo(LogChannel::Game, "expected table while parsing commonactions in stategraph %s", name.c_str());
        cHashedString setName;
        if (!entry.Get("name", setName) || !entry.Table("actions"))
            continue;
        if (Sim::ActionList set; loader.AppendActions(set, entry, "actions"))
            commonActions[setName] = std::move(set);
        else
            loadedAll = false;
    }
    return loadedAll;
}

// Not a failure: such a transition fires and leaves the item where it is.
void cStateGraph::ReportMissingStates(const sGraphLoader& loader) const
{
    for (const std::string& destination : loader.destinations)
        if (!FindState(cHashedString(destination)))
            LogInfo(LogChannel::Game, "Transition to missing state %s in stategraph %s", destination.c_str(),
                    name.c_str());
}

const cState* cStateGraph::FindState(cHashedString state) const
{
    return Find(states, state);
}

const cEventHandlerList* cStateGraph::FindCommonEvents(cHashedString set) const
{
    return Find(commonEvents, set);
}

const TransitionList* cStateGraph::FindCommonTransitions(cHashedString set) const
{
    return Find(commonTransitions, set);
}

const Sim::ActionList* cStateGraph::FindCommonActions(cHashedString set) const
{
    return Find(commonActions, set);
}

} // namespace StateGraph
