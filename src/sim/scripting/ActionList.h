#pragma once

#include "sim/scripting/LevelResourceContext.h"
#include "sim/scripting/SimAction.h"

#include <string_view>

namespace Sim
{

/// What a list of actions holds, and the mistake of giving one action's keys in its place, in a designer's words.
constexpr std::string_view kActionListWords = "a list of actions { { Type = ... }, ... }";
constexpr std::string_view kOneActionInPlaceOfAList =
    "a list of actions { { Type = ... }, ... } holds the keys of one action: give the action braces of its own";

enum class ListMode
{
    Replace,
    Append,
};

/// Loads every action of a Lua list; nil is an empty list. False when any fails, though the rest are still loaded.
bool LoadActionList(ActionList& actions, const LuaObject& list, const LevelResourceContext& context,
                    ListMode mode = ListMode::Replace);
/// The list of actions under the key, nil when there is none. One of a level's that is not a list is named as a
/// designer's mistake.
LuaObject ActionListField(const LuaObject& holder, const std::string& key);
/// Appends the action of one entry of a list. False when it does not load; an entry that is no table is skipped.
bool LoadActionEntry(ActionList& actions, const LuaObject& entry, const LevelResourceContext& context);

/// The one way to run a list: it also stops lists that run themselves without end.
void ExecuteActionList(const ActionList& actions, const Context& context);

} // namespace Sim
