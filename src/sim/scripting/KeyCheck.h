#pragma once

#include "sim/scripting/KeyDeclarations.h"
#include "util/LuaObject.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Sim
{

/// Orders keys as a designer reads a list of them, whatever their case.
struct cCaselessLess
{
    bool operator()(std::string_view left, std::string_view right) const;
};

/// A key of a script's table that its kind does not take, or a table inside it of the wrong shape.
struct sKeyMistake
{
    std::string place; ///< The source line of the innermost table that has one, else the place given.
    std::string text;  ///< "unknown key 'conditon' in 'elements'; expected one of actions, condition"
};

/// Whether a loader has already named a mistake in the field of the table.
using IsFieldNamed = std::function<bool(const LuaObject& table, const std::string& key)>;

/// Holds a table's keys against its kind's declaration: each named key that is neither declared nor `kindKey` (the
/// key that chose the kind) nor the source line is a mistake. Inside it, each table that a key of `Table` or `List`
/// holds is held against that key's own keys, and each region against the keys of its type; actions and conditions
/// are left to their own loaders, which check them in turn. A table inside it in which a loader named a key that the
/// table must give is left to that loader's line.
std::vector<sKeyMistake> CheckDeclaredKeys(const LuaObject& table, KeyDeclarations declared, std::string_view kindKey,
                                           const std::string& place, const IsFieldNamed& isNamed);

} // namespace Sim
