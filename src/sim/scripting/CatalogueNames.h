#pragma once

#include <cstdint>
#include <functional>
#include <string>

class LuaObject;

namespace Sim
{

/// The catalogues whose entries a level names: the unlocks of "unlockables.lua" and the commentaries of
/// "commentary.lua".
enum class CatalogueKind : std::uint8_t
{
    Unlock,
    Commentary,
};

/// The catalogues, which the simulation does not read, plug in here which names they give, and take them out again
/// with an empty lookup. Without one every name is good.
void SetCatalogueNameLookup(std::function<bool(CatalogueKind kind, const std::string& name)> lookup);

/// Names an entry in a table's field that its catalogue does not give as a designer's mistake. An empty name is none.
void NoteUnknownCatalogueName(const LuaObject& table, const std::string& key, CatalogueKind kind);

} // namespace Sim
