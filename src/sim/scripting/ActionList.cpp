#include "sim/scripting/ActionList.h"

#include "sim/scripting/ActionKeys.h"
#include "sim/scripting/LoadComplaints.h"
#include "sim/scripting/NestingGuard.h"
#include "sim/scripting/SimActionFactory.h"
#include "util/Log.h"

#include <string>

namespace Sim
{

std::unique_ptr<SimAction> LevelResourceContext::LoadAction(const LuaObject& table) const
{
    const NestingGuard<Nesting::LoadingActions> nesting;
    if (nesting.IsTooDeep())
        return nullptr;

    const std::string type = table.GetString("Type");
    std::unique_ptr<SimAction> action = SimActionFactory::Instance().Create(cHashedString(type));
    if (!action)
    {
        LogInfo(LogChannel::Game, "Unknown action type: %s", type.c_str());
        cLoadComplaints::NotePlace(table.GetString(kSourceKey));
        return nullptr;
    }

    ActionKeys keys(table, *this);
    action->Load(keys);
    if (keys.HasFailed() || nesting.IsTooDeep())
    {
        LogInfo(LogChannel::Game, "Unknown error loading action: %s", "UNK");
        cLoadComplaints::NotePlace(table.GetString(kSourceKey));
        return nullptr;
    }

    if (registry)
        registry->Register(*action);
    return action;
}

bool LoadActionList(ActionList& actions, const LuaObject& list, const LevelResourceContext& context, ListMode mode)
{
    if (mode == ListMode::Replace)
        actions.clear();

    bool loadedAll = true;
    for (const LuaObject& entry : list.Values())
        loadedAll &= LoadActionEntry(actions, entry, context);
    return loadedAll;
}

bool LoadActionEntry(ActionList& actions, const LuaObject& entry, const LevelResourceContext& context)
{
    if (!entry.IsTable())
        LogInfo(LogChannel::Game, "expected table while parsing actions");
    else if (std::unique_ptr<SimAction> action = context.LoadAction(entry))
        actions.push_back(std::move(action));
    else
        return false;
    return true;
}

void ExecuteActionList(const ActionList& actions, const Context& context)
{
    if (actions.empty())
        return;
    const NestingGuard<Nesting::RunningActions> nesting;
    if (nesting.IsTooDeep())
        return;
    for (const std::unique_ptr<SimAction>& action : actions)
        action->Do(context);
}

} // namespace Sim
