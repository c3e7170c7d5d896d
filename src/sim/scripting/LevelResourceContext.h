#pragma once

#include <memory>

class LuaObject;

namespace Sim
{

class LevelData;
class LevelResourceRegistry;
class SimAction;

/// The key of an entry of a level's script that names the source file and line that made it, such as
/// "levels/alley.level.lua:18", so that a failure to load it can say so.
inline constexpr const char* kSourceKey = "Source";

/// What every loader of actions is given. Either pointer may be null; without a registry, actions get no id.
struct LevelResourceContext
{
    LevelData* level = nullptr;
    LevelResourceRegistry* registry = nullptr;

    /// Makes the action that the table's "Type" names. Null, after a log line, when that fails.
    std::unique_ptr<SimAction> LoadAction(const LuaObject& table) const;
};

} // namespace Sim
