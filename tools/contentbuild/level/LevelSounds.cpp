#include "contentbuild/level/LevelSounds.h"

#include "platform/audio/EventSystem.h"
#include "sim/core/ResourceHandle.h"
#include "sound/FenkSound.h"
#include "util/LuaObject.h"
#include "util/StringUtil.h"

#include <algorithm>

namespace ContentBuild
{
namespace
{

/// Where the game finds the item type that it plays a level with.
constexpr const char* kGameConfig = "gameconfig.lua";

std::string PlayerType()
{
    LuaObject config;
    std::string type;
    if (config.LoadFile(kGameConfig))
        config.Get("character", type);
    return type;
}

/// "ambience" for "ambience/wind".
std::string GroupOf(const std::string& name)
{
    return name.substr(0, std::min(name.find_last_of('/'), name.size()));
}

/// A group holds the sounds whose names go on from its own after a slash, in any case.
bool Holds(std::string_view group, const std::string& lowerName)
{
    const std::string lowerGroup = Util::ToLowerCopy(group);
    return lowerName == lowerGroup || lowerName.starts_with(lowerGroup + "/");
}

std::string Describe(const Sim::sPlayedSound& sound)
{
    return sound.place + ": " + sound.label + ": '" + sound.key + "' \"" + sound.name +
           "\" would not play: nothing in the level loads its sound group \"" + GroupOf(sound.name) +
           "\". List it in the soundgroups of an item type that the level places, or give the sound to an ambience "
           "or a sound region";
}

} // namespace

cLevelSounds::cLevelSounds(const FenkSound& sound)
    : sound(sound), loaded(std::make_shared<std::map<std::string, int>>())
{
    Sim::SetResourceLoader(Sim::ResourceKind::Sound, [loaded = loaded](const std::string& name) {
        const std::string key = Util::ToLowerCopy(name);
        ++(*loaded)[key];
        return std::shared_ptr<const void>(loaded.get(), [loaded, key](const void*) {
            if (--(*loaded)[key] == 0)
                loaded->erase(key);
        });
    });
    Sim::SetPlayedSoundListener([this](const Sim::sPlayedSound& heard) { played.push_back(heard); });
}

cLevelSounds::~cLevelSounds()
{
    Sim::SetPlayedSoundListener({});
    Sim::SetResourceLoader(Sim::ResourceKind::Sound, nullptr);
}

std::string cLevelSounds::Unplayable() const
{
    // As the game loads the player's item type with the level.
    Sim::cResourceHandle player;
    player.Set(Sim::ResourceKind::Attributes, PlayerType());
    std::string lines;
    for (const Sim::sPlayedSound& heard : played)
        if (!IsLoaded(heard.name))
            lines.append(lines.empty() ? "" : "\n").append(Describe(heard));
    return lines;
}

/// A sound of a package, which may bring its groups later, counts as loaded; so does a name that no project gives,
/// which is a mistake of its own.
bool cLevelSounds::IsLoaded(const std::string& name) const
{
    if (name.starts_with(FenkSound::kDownloadableProject) || !sound.GetSystem().GetEventCategory(name))
        return true;
    const std::string lowerName = Util::ToLowerCopy(name);
    const auto holds = [&](std::string_view group) { return Holds(group, lowerName); };
    return std::ranges::any_of(FenkSound::kBaseGroups, holds) ||
           std::ranges::any_of(*loaded, [&](const auto& entry) { return holds(entry.first); });
}

} // namespace ContentBuild
