#include "profile/UnlocksManager.h"

#include "profile/CatalogueEntries.h"
#include "profile/CatalogueTextures.h"

#include <algorithm>

namespace
{

/// Counts every unlock read, also one dropped as a twin and those of packages.
std::uint32_t nextLoadOrder = 0;

void ReleaseTextures(const UnlocksManager::sUnlock& unlock)
{
    CatalogueTextures::Release(unlock.imagePreviewTexture);
    CatalogueTextures::Release(unlock.imageTexture);
}

UnlocksManager::sUnlock ReadUnlock(const LuaObject& entry, const cTagSet& packageTags)
{
    UnlocksManager::sUnlock unlock;
    unlock.id = entry.GetHash("id");
    unlock.category = entry.GetHash("category");
    unlock.trackUnlocked = entry.GetHash("trackunlocked");
    unlock.displayName = LocString::FromLua(entry, "displayname");
    unlock.displayDesc = LocString::FromLua(entry, "displaydesc");
    unlock.moreDetails = LocString::FromLua(entry, "moredetails");
    unlock.imagePreview = entry.GetString("imagepreview");
    unlock.imagePreviewTexture = CatalogueTextures::Request(unlock.imagePreview);
    entry.Get("cost", unlock.cost);
    unlock.requiresPurchase = entry.GetHash("requirespurchase");
    unlock.equipSlot = entry.GetHash("equipslot");
    entry.Get("loadout", unlock.loadout);
    entry.Get("world", unlock.world);
    unlock.level = entry.GetHash("level");
    unlock.image = entry.GetString("image");
    unlock.imageTexture = CatalogueTextures::Request(unlock.image);
    unlock.audio = entry.GetString("audio");
    ReadCaptionList(unlock.caption, "caption", entry);
    unlock.trackingStat = entry.GetHash("trackingstat");
    unlock.trackingIcon = entry.GetString("trackingicon");
    entry.Get("unlocked", unlock.unlockedAtStart);
    entry.Get("tags", unlock.tags);
    unlock.tags.AddAll(packageTags);
    return unlock;
}

} // namespace

UnlocksManager::UnlocksManager()
{
    const LuaObject table = LoadCatalogueTable("unlockables.lua", "Unlockables");
    if (!table)
        return;
    ForEachCatalogueEntry(table.Table("Categories").Array(), {"UnlocksManager", "unlockables.lua", "Categories"},
                          [&](const LuaObject& entry) {
                              categories.push_back({entry.GetHash("id"), LocString::FromLua(entry, "displayname"),
                                                    entry.GetOr("shop", false), entry.GetHash("acquirebackground")});
                          });
    ForEachCatalogueEntry(table.Table("EquipSlots").Array(), {"UnlocksManager", "unlockables.lua", "EquipSlots"},
                          [&](const LuaObject& entry) {
                              equipSlots.push_back({entry.GetHash("id"), entry.GetHash("equiptype"),
                                                    LocString::FromLua(entry, "displayname"),
                                                    entry.GetHash("radialpos"), entry.GetOr("equip", false)});
                          });
    ReadUnlocks(table, {});
}

UnlocksManager::~UnlocksManager()
{
    std::ranges::for_each(unlocks, ReleaseTextures);
}

void UnlocksManager::ReadUnlocks(const LuaObject& table, const cTagSet& packageTags, std::string_view file)
{
    ForEachCatalogueEntry(table.Table("Unlocks").Array(), {"UnlocksManager", file, "Unlocks"},
                          [&](const LuaObject& entry) {
                              sUnlock unlock = ReadUnlock(entry, packageTags);
                              unlock.loadOrder = nextLoadOrder++;
                              const auto place = std::ranges::lower_bound(unlocks, unlock.id, {}, &sUnlock::id);
                              if (place != unlocks.end() && place->id == unlock.id)
                                  ReleaseTextures(unlock); // The first of an id stays.
                              else
                                  unlocks.insert(place, std::move(unlock));
                          });
}

void UnlocksManager::RemoveUnlocksWithTags(const cTagSet& tags)
{
    std::erase_if(unlocks, [&](const sUnlock& unlock) {
        if (!unlock.tags.ContainsAny(tags))
            return false;
        ReleaseTextures(unlock);
        return true;
    });
}

const UnlocksManager::sUnlock* UnlocksManager::FindUnlock(cHashedString id) const
{
    const auto found = std::ranges::lower_bound(unlocks, id, {}, &sUnlock::id);
    return found != unlocks.end() && found->id == id ? &*found : nullptr;
}

const UnlocksManager::sCategory* UnlocksManager::FindCategory(cHashedString id) const
{
    const auto found = std::ranges::find(categories, id, &sCategory::id);
    return found != categories.end() ? &*found : nullptr;
}

const UnlocksManager::sEquipSlot* UnlocksManager::FindEquipSlot(cHashedString id) const
{
    const auto found = std::ranges::find(equipSlots, id, &sEquipSlot::id);
    return found != equipSlots.end() ? &*found : nullptr;
}

cHashedString UnlocksManager::FindRadialPosition(cHashedString unlockId) const
{
    const sUnlock* unlock = FindUnlock(unlockId);
    const sEquipSlot* slot = unlock && unlock->equipSlot ? FindEquipSlot(unlock->equipSlot) : nullptr;
    return slot ? slot->radialPos : cHashedString();
}

void UnlocksManager::CollectUnlocks(std::vector<sUnlock>& out, cHashedString category, cHashedString level,
                                    cHashedString equipSlot) const
{
    const auto matches = [](cHashedString wanted, cHashedString value) { return !wanted || wanted == value; };
    for (const sUnlock& unlock : unlocks)
        if (matches(category, unlock.category) && matches(level, unlock.level) && matches(equipSlot, unlock.equipSlot))
            out.push_back(unlock);
    std::ranges::stable_sort(out, {}, &sUnlock::loadOrder);
}
