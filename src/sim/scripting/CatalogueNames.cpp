#include "sim/scripting/CatalogueNames.h"

#include "sim/scripting/LoadComplaints.h"
#include "util/LuaObject.h"

#include <utility>

namespace Sim
{
namespace
{

/// Set before a level loads, and only read while it loads.
std::function<bool(CatalogueKind, const std::string&)> catalogueNameLookup;

} // namespace

void SetCatalogueNameLookup(std::function<bool(CatalogueKind kind, const std::string& name)> lookup)
{
    catalogueNameLookup = std::move(lookup);
}

void NoteUnknownCatalogueName(const LuaObject& table, const std::string& key, CatalogueKind kind)
{
    const std::string name = table.GetString(key);
    if (name.empty() || !catalogueNameLookup || catalogueNameLookup(kind, name))
        return;
    cLoadComplaints::NoteNoFileGives(table, key, kind == CatalogueKind::Unlock ? "an unlock" : "a commentary", name);
}

} // namespace Sim
