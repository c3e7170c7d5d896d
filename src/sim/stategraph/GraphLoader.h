#pragma once

#include "sim/scripting/ActionList.h"
#include "util/HashedString.h"

#include <cstdint>
#include <set>
#include <string>

namespace StateGraph
{

/// Where in the designers' sources a state or transition came from.
struct sDebugInfo
{
    void Load(const LuaObject& owner);

    cHashedString file;
    std::uint32_t line = 0;
};

/// What the parts of one graph share while it loads.
struct sGraphLoader
{
    /// Appends the owner's list `key`, where it has one.
    bool AppendActions(Sim::ActionList& actions, const LuaObject& owner, const char* key) const;

    Sim::LevelResourceContext level;
    std::set<std::string> destinations; ///< Every state that a transition names.
};

/// Logs why a load fails, and gives false.
[[gnu::format(printf, 1, 2)]] bool FailLoad(const char* format, ...);

} // namespace StateGraph
