#pragma once

#include "sim/stategraph/Condition.h"
#include "util/HashedString.h"

#include <map>

namespace Sim
{

/// The named conditions that any condition, action or animation of a level may refer to.
class cGlobalConditions
{
public:
    /// Reads "gconditions.lua". It stops at the first bad condition and keeps those before it.
    bool Load();

    /// False for an unknown name.
    bool Evaluate(cHashedString name, const Context& context) const;

private:
    std::map<cHashedString, ConditionHandle> conditions;
};

} // namespace Sim
