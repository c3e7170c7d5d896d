#include "contentbuild/level/LevelNameChecks.h"

#include "sim/scripting/NameLookup.h"
#include "sim/scripting/StateNames.h"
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
constexpr const char* kCommentaryFile = "commentary.lua";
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

/// The ids of a catalogue's entries; empty when its file does not load, which says why itself.
std::set<cHashedString> EntryIds(const char* file, const char* table, const char* entries)
{
    std::set<cHashedString> ids;
    if (LuaObject catalogue; catalogue.LoadFile(file))
        for (const LuaObject& entry : catalogue.Table(table).Table(entries).Array())
            ids.insert(entry.GetHash("id"));
    return ids;
}

/// A catalogue that gives no entry checks no name.
struct sCatalogues
{
    std::set<cHashedString> unlocks = EntryIds(kUnlocksFile, "Unlockables", "Unlocks");
    std::set<cHashedString> commentaries = EntryIds(kCommentaryFile, "Commentary", "Commentaries");

    bool Gives(Sim::NamedKind kind, const std::string& name) const
    {
        const std::set<cHashedString>& ids = kind == Sim::NamedKind::Unlock ? unlocks : commentaries;
        return ids.empty() || ids.contains(cHashedString(name));
    }
};

} // namespace

cLevelNameChecks::cLevelNameChecks()
{
    Sim::SetStateOwners(PlayerType(), ItemTypes());
    Sim::SetNameLookup(Sim::NameGiver::Catalogues,
                       [catalogues = sCatalogues()](Sim::NamedKind kind, const std::string& name) {
                           return catalogues.Gives(kind, name);
                       });
}

cLevelNameChecks::~cLevelNameChecks()
{
    Sim::SetNameLookup(Sim::NameGiver::Catalogues, {});
    Sim::SetStateOwners({}, {});
}

} // namespace ContentBuild
