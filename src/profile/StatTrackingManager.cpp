#include "profile/StatTrackingManager.h"

#include "profile/CatalogueEntries.h"
#include "profile/ProfileManager.h"

#include <algorithm>

namespace
{

auto Key(const cStatTrackingManager::sTrackable& trackable)
{
    return std::pair{trackable.cset.value, trackable.id.value};
}

cStatTrackingManager::sTrackable ReadTrackable(const LuaObject& entry, const cTagSet& packageTags)
{
    cStatTrackingManager::sTrackable trackable;
    trackable.id = entry.GetHash("id");
    trackable.cset = entry.GetHash("cset");
    trackable.category = entry.GetHash("category");
    trackable.name = LocString::FromLua(entry, "name");
    trackable.desc = LocString::FromLua(entry, "desc");
    entry.Get("total", trackable.total);
    entry.Get("honour", trackable.honour);
    entry.Get("gamerpic", trackable.gamerPicture);
    entry.Get("avataraward", trackable.avatarAward);
    trackable.unlockReward = entry.GetHash("unlockreward");
    trackable.trophy = entry.GetHash("trophy");
    for (const LuaObject& value : entry.Table("schedule").Array())
        if (std::int32_t number = 0; value.As(number))
            trackable.schedule.insert(number);
    trackable.tags = packageTags;
    return trackable;
}

} // namespace

cStatTrackingManager::cStatTrackingManager()
{
    const LuaObject table = LoadCatalogueTable("tracking.lua", "tracking");
    if (!table)
        return;
    for (const LuaObject& entry : table.Table("Categories").Array())
        categories.push_back(
            {entry.GetHash("id"), entry.GetHash("unlockreward"), LocString::FromLua(entry, "displayname")});
    ReadTrackables(table, {});
    std::ranges::stable_sort(trackables, {}, Key);
}

cStatTrackingManager::~cStatTrackingManager() = default;

void cStatTrackingManager::ReadTrackables(const LuaObject& table, const cTagSet& packageTags)
{
    for (const LuaObject& entry : table.Table("Trackables").Array())
    {
        sTrackable trackable = ReadTrackable(entry, packageTags);
        if (!FindTrackable(trackable.cset, trackable.id))
            trackables.push_back(std::move(trackable));
    }
}

void cStatTrackingManager::RemoveTrackablesWithTags(const cTagSet& tags)
{
    std::erase_if(trackables, [&](const sTrackable& trackable) { return trackable.tags.ContainsAny(tags); });
}

const cStatTrackingManager::sTrackable* cStatTrackingManager::FindTrackable(cHashedString cset, cHashedString id) const
{
    const auto found =
        std::ranges::find_if(trackables, [&](const sTrackable& t) { return t.cset == cset && t.id == id; });
    return found != trackables.end() ? &*found : nullptr;
}

const cStatTrackingManager::sTrackingCategory* cStatTrackingManager::FindCategory(cHashedString id) const
{
    const auto found = std::ranges::find(categories, id, &sTrackingCategory::id);
    return found != categories.end() ? &*found : nullptr;
}

bool cStatTrackingManager::IsCategoryComplete(const ProfileSaveData& saveData, cHashedString category) const
{
    bool any = false;
    for (const sTrackable& trackable : trackables)
    {
        if (trackable.category != category)
            continue;
        any = true;
        std::uint32_t count = 0;
        saveData.GetCounter(trackable.cset.value, trackable.id.value, count);
        if (count < trackable.total)
            return false;
    }
    return any;
}
