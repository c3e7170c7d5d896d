#include "sim/stategraph/GlobalConditions.h"

#include "sim/scripting/NestingGuard.h"
#include "util/Log.h"
#include "util/LuaObject.h"

#include <utility>

namespace Sim
{

constexpr const char* kFileName = "gconditions.lua";

bool cGlobalConditions::Load()
{
    conditions.clear();

    LuaObject file;
    if (!file.LoadFile(kFileName))
    {
        LogInfo(LogChannel::Game, "Could not load global condition file %s", kFileName);
        return false;
    }
    const LuaObject entries = file.Table("Conditions");
    if (!entries)
    {
        LogInfo(LogChannel::Game, "Global condition file %s has no conditions table", kFileName);
        return false;
    }

    for (const LuaObject& entry : entries.Values())
    {
        ConditionHandle condition;
        if (!LoadOptionalCondition(condition, entry, "condition"))
        {
            LogInfo(LogChannel::Game, "Could not load condition %s of %s", entry.GetString("name").c_str(), kFileName);
            return false;
        }
        if (condition)
            conditions[entry.GetHash("name")] = std::move(condition);
    }
    return true;
}

bool cGlobalConditions::Evaluate(cHashedString name, const Context& context) const
{
    const NestingGuard<Nesting::RunningGraphs> nesting;
    const auto found = conditions.find(name);
    return !nesting.IsTooDeep() && found != conditions.end() && EvaluateCondition(found->second, context);
}

} // namespace Sim
