#pragma once

#include "util/HashedString.h"

#include <string>
#include <vector>

class LuaObject;

namespace Sim
{

/// Names the state in a table's field as a designer's mistake when the graph of the item type that the field starts
/// lacks it: "'state' must be a state of guard's state graph, found "no_such_state"". An empty name is none, and a
/// type that is not loaded, or has no graph, is not checked.
void NoteStateOfType(const LuaObject& table, const std::string& key, cHashedString type);

/// The item types whose graphs hold the states that a level names without saying of whom: the player's, for a
/// checkpoint's StartAnim, and every type, for gotostate. The content build, which checks a level before anyone
/// plays it, plugs them in, and takes them out with empty ones. Without them those states are not checked.
void SetStateOwners(std::string playerType, std::vector<std::string> itemTypes);

/// A checkpoint's StartAnim, which the player is restored in: a state of the player's graph.
void NotePlayerState(const LuaObject& table, const std::string& key);

/// A state that some item is sent to: a state of at least one item type's graph.
void NoteStateOfAnyType(const LuaObject& table, const std::string& key);

/// While one lives, the actions that load on this thread run with an item of that type as their subject, as those
/// that a spawned item runs, until another scope says otherwise. An empty name stands for a subject that is not known
/// there, as that of a trigger's actions.
class cSubjectTypeScope
{
public:
    explicit cSubjectTypeScope(std::string typeName);
    ~cSubjectTypeScope();
    cSubjectTypeScope(const cSubjectTypeScope&) = delete;
    cSubjectTypeScope& operator=(const cSubjectTypeScope&) = delete;

private:
    std::string outer;
};

/// A state that the subject of the actions is sent to: one of its own type's graph where the type is known, else of
/// at least one item type's graph.
void NoteStateOfSubject(const LuaObject& table, const std::string& key);

} // namespace Sim
