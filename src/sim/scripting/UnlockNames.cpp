#include "sim/scripting/UnlockNames.h"

#include "sim/scripting/LoadComplaints.h"
#include "util/LuaObject.h"

#include <utility>

namespace Sim
{
namespace
{

/// Set before a level loads, and only read while it loads.
std::function<bool(const std::string&)> unlockNameLookup;

} // namespace

void SetUnlockNameLookup(std::function<bool(const std::string& name)> lookup)
{
    unlockNameLookup = std::move(lookup);
}

void NoteUnknownUnlock(const LuaObject& table, const std::string& key)
{
    const std::string name = table.GetString(key);
    if (!name.empty() && unlockNameLookup && !unlockNameLookup(name))
        cLoadComplaints::NoteNoFileGives(table, key, "an unlock", name);
}

} // namespace Sim
