#pragma once

#include "sim/core/Value.h"

#include <utility>
#include <vector>

class LuaObject;

/// Named parameters from a Lua table: numbers, booleans, pairs of numbers, and texts as their hashes.
class cParamTable
{
public:
    void Load(const LuaObject& lua);
    /// A value of type None when absent.
    sValue Find(cHashedString name) const;

private:
    std::vector<std::pair<cHashedString, sValue>> params;
};
