#pragma once

#include "sim/stategraph/EventHandlerList.h"
#include "sim/stategraph/SubState.h"

#include <map>
#include <string>
#include <vector>

namespace StateGraph
{

inline constexpr cHashedString kIdleState = "idle"_hash;

struct StateGraphLoadContext
{
    Sim::LevelData* level = nullptr;
};

struct cState
{
    bool LoadFromLua(const LuaObject& table, sGraphLoader& loader);

    /// The first substate whose condition holds, else the first of all.
    const sSubState& PickSubstate(const Sim::Context& context) const;

    std::string name;
    cHashedString id;
    cHashedString startState; ///< Where an item saved after entering this state starts again; empty for no change.
    std::vector<sSubState> subStates; ///< Never empty once loaded.
    cEventHandlerList events;
    sDebugInfo debugInfo;
};

/// A state machine as its file defines it. It never changes once loaded, and all the items that run it share it.
class cStateGraph
{
public:
    /// Reads the file's "StateGraph" table; a file without one is an empty graph.
    bool LoadFromLua(const LuaObject& file, const StateGraphLoadContext& context);

    /// Each gives null for a name that the graph lacks.
    const cState* FindState(cHashedString state) const;
    const cEventHandlerList* FindCommonEvents(cHashedString set) const;
    const TransitionList* FindCommonTransitions(cHashedString set) const;
    const Sim::ActionList* FindCommonActions(cHashedString set) const;

    const cEventHandlerList& GetDefaultEvents() const { return defaultEvents; }
    /// Whether an inactive item drops the event.
    bool IsInactiveEvent(cHashedString event) const { return inactiveEvents.Contains(event); }

private:
    bool LoadStates(const LuaObject& list, sGraphLoader& loader);
    bool LoadCommonActions(const LuaObject& list, sGraphLoader& loader);
    void ReportMissingStates(const sGraphLoader& loader) const;

    std::string name;
    std::map<cHashedString, cState> states;
    cTagSet inactiveEvents;
    cEventHandlerList defaultEvents;
    std::map<cHashedString, cEventHandlerList> commonEvents;
    std::map<cHashedString, TransitionList> commonTransitions;
    std::map<cHashedString, Sim::ActionList> commonActions;
};

} // namespace StateGraph
