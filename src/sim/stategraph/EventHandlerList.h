#pragma once

#include "sim/stategraph/Transition.h"

#include <map>
#include <memory>
#include <vector>

namespace StateGraph
{

/// The answer to one event.
class cEventHandlerBase
{
public:
    virtual ~cEventHandlerBase() = default;

    /// False leaves the event to the graph's default handlers.
    virtual bool Handle(cStateGraphInstanceState& instance, const Sim::Context& context,
                        sTransitionResult& result) const = 0;
    virtual bool LoadFromLua(const LuaObject&, sGraphLoader&) { return true; }
};

/// Pulls one of the graph's common sets of handlers into a list.
struct cSharedEventHandler
{
    cHashedString setName;
};

struct cEventHandlerList
{
    /// The list's own handler for the event has the last word; only without one are the shared sets asked.
    bool Handle(cHashedString event, cStateGraphInstanceState& instance, const Sim::Context& context,
                sTransitionResult& result) const;

    std::map<cHashedString, std::unique_ptr<cEventHandlerBase>> handlers;
    std::vector<cSharedEventHandler> shared;
};

/// Nil is an empty list.
bool LoadEventHandlerList(cEventHandlerList& handlers, const LuaObject& list, sGraphLoader& loader);

} // namespace StateGraph
