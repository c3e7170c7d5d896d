#pragma once

#include <functional>
#include <string>

class LuaObject;

namespace Sim
{

/// The catalogue of unlocks, which the simulation does not read, plugs in here which names it gives, and takes it out
/// again with an empty one. Without one every name is good.
void SetUnlockNameLookup(std::function<bool(const std::string& name)> lookup);

/// Names an unlock in a table's field that the catalogue does not give as a designer's mistake. An empty name is
/// none.
void NoteUnknownUnlock(const LuaObject& table, const std::string& key);

} // namespace Sim
