#pragma once

#include <memory>

class LuaObject;

namespace Sim
{

class cCondition;
struct Context;

/// How owners keep a condition. A loaded tree never changes, so copies share it. A null handle always holds.
using ConditionHandle = std::shared_ptr<const cCondition>;

/// Builds the tree whose root is `table`; null when any node fails.
ConditionHandle NewCondition(const LuaObject& table);

/// The same into a handle. A failure leaves a condition that never holds.
bool LoadCondition(ConditionHandle& handle, const LuaObject& table);

/// Loads the sub-table `key` where there is one. False only when it is there and does not load.
bool LoadOptionalCondition(ConditionHandle& handle, const LuaObject& owner, const char* key);

bool EvaluateCondition(const ConditionHandle& handle, const Context& context);

} // namespace Sim
