#include "sim/core/AttributesManager.h"

#include "sim/core/ResourceHandle.h"
#include "util/FileSystem.h"
#include "util/LuaObject.h"
#include "util/Path.h"
#include "util/ResourceReference.h"

#include <algorithm>

namespace Sim
{

namespace
{

constexpr const char* kCostumesFile = "costumes.lua";

std::string PathOf(const std::string& name)
{
    return Util::MakePath("attributes", name, "lua");
}

ItemType ReadItemType(cHashedString name)
{
    if (name == "player"_hash)
        return ItemType::Player;
    return name == "ai"_hash ? ItemType::AI : ItemType::Prop;
}

sPlayerControllerAttributes ReadPlayerController(const LuaObject& lua)
{
    sPlayerControllerAttributes controller;
    lua.Get("aircontrolspeed", controller.airControlSpeed);
    lua.Get("fastfallspeed", controller.fastFallSpeed);
    lua.Get("farsight_panradius", controller.farsightPanRadius);
    lua.Get("farsight_pansnapspeed", controller.farsightPanSnapSpeed);
    lua.Get("farsight_panspeed", controller.farsightPanSpeed);
    lua.Get("farsight_paneasedistance", controller.farsightPanEaseDistance);
    return controller;
}

sSoundAttributes ReadSound(const LuaObject& lua)
{
    sSoundAttributes sound;
    lua.Get("filterfmodrange", sound.filterFmodRange);
    lua.Get("filterdistance", sound.filterDistance);
    lua.Get("volumefmodrange", sound.volumeFmodRange);
    lua.Get("volumedistance", sound.volumeDistance);
    lua.Get("loopingsoundupdate", sound.loopingSoundUpdate);
    lua.Get("maxpathfindnodes", sound.maxPathfindNodes);
    return sound;
}

void ReadOwnParts(const LuaObject& lua, sGameItemAttributes& attributes)
{
    attributes.type = ReadItemType(lua.GetHash("type"));
    lua.Get("tags", attributes.tags);
    lua.Get("activetags", attributes.activeTags);
    lua.Get("voices", attributes.voices);
    for (const LuaObject& group : lua["soundgroups"].Array())
        attributes.soundGroups.emplace_back().Set(ResourceKind::Sound, group.AsString());
    if (const LuaObject table = lua.Table("playercontroller"))
        attributes.playerController = ReadPlayerController(table);
    if (const LuaObject table = lua.Table("sound"))
        attributes.sound = ReadSound(table);
    if (const LuaObject table = lua.Table("hud"))
        attributes.hud = sHudAttributes{table.GetString("offscreenmarker"), table.GetOr("healthoffset", Vect2{})};
}

} // namespace

cAttributesManager::cAttributesManager()
{
    // Every spawn that names a broken type would run its file again, and say so again.
    RememberFailures();
    SetResourceLoader(ResourceKind::Attributes, ReferenceResource<cAttributesManager>);
    if (LuaObject lua; Util::FileExists(kCostumesFile) && lua.LoadFile(kCostumesFile))
        ReadCostumes(lua, {});
}

cAttributesManager::~cAttributesManager()
{
    DeleteAll();
    SetResourceLoader(ResourceKind::Attributes, nullptr);
}

void cAttributesManager::ReadCostumes(const LuaObject& lua, const cTagSet& tags)
{
    for (const LuaObject& entry : lua["costumes"].Array())
    {
        sCostume& costume = costumes.emplace_back();
        costume.Load(entry);
        costume.tags = tags;
    }
}

void cAttributesManager::RemoveTagged(const cTagSet& tags)
{
    std::erase_if(costumes, [&](const sCostume& costume) { return costume.tags.ContainsAny(tags); });
}

const sCostume* cAttributesManager::FindCostume(cHashedString id) const
{
    const auto costume = std::ranges::find(costumes, id, &sCostume::id);
    return id && costume != costumes.end() ? &*costume : nullptr;
}

const sCostume* cAttributesManager::FindCostumeByUnlock(cHashedString unlock) const
{
    const auto costume = std::ranges::find(costumes, unlock, &sCostume::unlock);
    return unlock && costume != costumes.end() ? &*costume : nullptr;
}

bool cAttributesManager::IsGiven(const std::string& name)
{
    return !name.empty() && Util::FileExists(PathOf(name));
}

std::unique_ptr<sGameItemAttributes> cAttributesManager::LoadResource(const std::string& name, std::string& path,
                                                                      EmptyLoadContext&)
{
    path = PathOf(name);
    LuaObject lua;
    if (!lua.LoadFile(path))
        return nullptr;

    auto attributes = std::make_unique<sGameItemAttributes>();
    attributes->name = name;
    attributes->id = cHashedString(name);
    ReadOwnParts(lua, *attributes);
    return ReadAttributeParts(lua, *attributes) ? std::move(attributes) : nullptr;
}

} // namespace Sim
