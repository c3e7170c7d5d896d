#include "sim/scripting/ActionList.h"

#include "sim/scripting/ActionKeys.h"
#include "sim/scripting/LoadComplaints.h"
#include "sim/scripting/NestingGuard.h"
#include "sim/scripting/SimActionFactory.h"
#include "util/Log.h"

#include <string>

namespace Sim
{
namespace
{

/// Names a list of a level's that holds an entry that is no action, as when one action's keys are given in place of
/// a list that holds it. False when nothing is named, as for a list that no level wrote.
bool NoteMisshapenList(const LuaObject& list)
{
    if (list.Has("Type"))
        return cLoadComplaints::NoteMistake(list, "Type", std::string(kOneActionInPlaceOfAList));
    for (const auto& [key, value] : list.Entries())
        if (!value.IsTable())
            return cLoadComplaints::NoteMisread(list, key.AsString(), "an action { Type = ... }");
    return false;
}

} // namespace

std::unique_ptr<SimAction> LevelResourceContext::LoadAction(const LuaObject& table) const
{
    const NestingGuard<Nesting::LoadingActions> nesting;
    if (nesting.IsTooDeep())
        return nullptr;

    const std::string type = table.GetString("Type");
    const cLoadComplaints::cEntry entry(table, type, "Type");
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
        cLoadComplaints::NotePlace(table.GetString(kSourceKey));
        LogInfo(LogChannel::Game, "Unknown error loading action: %s", "UNK");
        return nullptr;
    }

    if (registry)
        registry->Register(*action);
    if (const KeyDeclarations* declared = SimActionFactory::Instance().KeysOf(cHashedString(type)))
        entry.Loaded(*declared);
    return action;
}

bool LoadActionList(ActionList& actions, const LuaObject& list, const LevelResourceContext& context, ListMode mode)
{
    if (mode == ListMode::Replace)
        actions.clear();

    const cLoadComplaints::cEntry place(list, ""); // A list that holds one action's keys has a place of its own.
    const bool isNamed = NoteMisshapenList(list);
    bool loadedAll = true;
    for (const LuaObject& entry : list.Values())
        if (entry.IsTable() || !isNamed)
            loadedAll &= LoadActionEntry(actions, entry, context);
    return loadedAll;
}

LuaObject ActionListField(const LuaObject& holder, const std::string& key)
{
    LuaObject list = holder.Table(key);
    if (!list && holder.Has(key))
        cLoadComplaints::NoteMisread(holder, key, kActionListWords);
    return list;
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
