#include "contentbuild/level/LevelNameChecks.h"

#include "sim/scripting/StateNames.h"
#include "sim/scripting/UnlockNames.h"
#include "util/FileSystem.h"
#include "util/HashedString.h"
#include "util/LuaObject.h"

#include <set>
#include <string>
#include <vector>

namespace ContentBuild
{
namespace
{

constexpr const char* kGameConfigFile = "gameconfig.lua";
constexpr const char* kUnlocksFile = "unlockables.lua";
constexpr std::string_view kItemTypesFolder = "attributes";
constexpr std::string_view kLuaExtension = "lua";

/// The item type that the game plays as.
std::string PlayerType()
{
    LuaObject config;
    return config.LoadFile(kGameConfigFile) ? config.GetString("character") : "";
}

std::vector<std::string> ItemTypes()
{
    std::vector<std::string> types;
    for (const std::string& file : Util::ListFiles(kItemTypesFolder, kLuaExtension))
        types.push_back(file.substr(0, file.size() - kLuaExtension.size() - 1));
    return types;
}

/// Empty when the catalogue does not load: it says why itself, and the names are then not checked.
std::set<cHashedString> UnlockNames()
{
    std::set<cHashedString> names;
    if (LuaObject file; file.LoadFile(kUnlocksFile))
        for (const LuaObject& unlock : file.Table("Unlockables").Table("Unlocks").Array())
            names.insert(unlock.GetHash("id"));
    return names;
}

} // namespace

cLevelNameChecks::cLevelNameChecks()
{
    Sim::SetStateOwners(PlayerType(), ItemTypes());
    if (std::set<cHashedString> unlocks = UnlockNames(); !unlocks.empty())
        Sim::SetUnlockNameLookup(
            [unlocks = std::move(unlocks)](const std::string& name) { return unlocks.contains(cHashedString(name)); });
}

cLevelNameChecks::~cLevelNameChecks()
{
    Sim::SetUnlockNameLookup({});
    Sim::SetStateOwners({}, {});
}

} // namespace ContentBuild
