#include "sim/stategraph/EventHandlerList.h"

#include "sim/scripting/NestingGuard.h"
#include "sim/stategraph/StateGraphInstanceState.h"
#include "util/LuaObject.h"

#include <string>
#include <utility>

namespace StateGraph
{
namespace
{

class cEventHandler final : public cEventHandlerBase
{
public:
    bool LoadFromLua(const LuaObject& table, sGraphLoader& loader) override
    {
        return loader.AppendActions(actions, table, "actions") &&
               LoadTransitionList(transitions, table.Table("transitions"), loader);
    }

    bool Handle(cStateGraphInstanceState& instance, const Sim::Context& context,
                sTransitionResult& result) const override
    {
        Sim::ExecuteActionList(actions, context);
        return EvaluateTransitionList(transitions, instance, context, result);
    }

private:
    Sim::ActionList actions;
    TransitionList transitions;
};

/// Swallows its event.
class cNullEventHandler final : public cEventHandlerBase
{
public:
    bool Handle(cStateGraphInstanceState&, const Sim::Context&, sTransitionResult&) const override { return true; }
};

bool LoadHandler(cEventHandlerList& list, const LuaObject& table, sGraphLoader& loader)
{
    const std::string type = table.GetString("handlertype");
    if (type == "shared")
    {
        list.shared.push_back({table.GetHash("shared")});
        return true;
    }

    std::unique_ptr<cEventHandlerBase> handler;
    if (type == "null")
        handler = std::make_unique<cNullEventHandler>();
    else if (type == "normal")
        handler = std::make_unique<cEventHandler>();
    else
        return FailLoad("unknown event handler type %s", type.c_str());

    if (!handler->LoadFromLua(table, loader))
        return false;
    list.handlers[table.GetHash("event")] = std::move(handler);
    return true;
}

} // namespace

bool LoadEventHandlerList(cEventHandlerList& handlers, const LuaObject& list, sGraphLoader& loader)
{
    for (const LuaObject& entry : list.Values())
    {
        if (!entry.IsTable())
            return FailLoad("expected table in event handler list");
        if (!LoadHandler(handlers, entry, loader))
            return false;
    }
    return true;
}

bool cEventHandlerList::Handle(cHashedString event, cStateGraphInstanceState& instance, const Sim::Context& context,
                               sTransitionResult& result) const
{
    if (const auto own = handlers.find(event); own != handlers.end())
        return own->second->Handle(instance, context, result);

    for (const cSharedEventHandler& handler : shared)
    {
        const Sim::NestingGuard<Sim::Nesting::RunningGraphs> nesting;
        const cEventHandlerList* set = nesting.IsTooDeep() ? nullptr : instance.FindCommonEvents(handler.setName);
        if (set && set->Handle(event, instance, context, result))
            return true;
    }
    return false;
}

} // namespace StateGraph
