#pragma once

#include <memory>

class LuaObject;

namespace Sim
{

class LevelData;
class LevelResourceRegistry;
class SimAction;

/// What every loader of actions is given. Either pointer may be null; without a registry, actions get no id.
struct LevelResourceContext
{
    LevelData* level = nullptr;
    LevelResourceRegistry* registry = nullptr;

    /// Makes the action that the table's "Type" names. Null, after a log line, when that fails.
    std::unique_ptr<SimAction> LoadAction(const LuaObject& table) const;
};

} // namespace Sim
