#pragma once

#include "sim/output/CaptionList.h"
#include "util/HashedString.h"
#include "util/LocString.h"
#include "util/Singleton.h"
#include "util/TagSet.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class LuaObject;

/// Everything the player can unlock, buy and equip, from "unlockables.lua": the unlocks, kept in id order, the
/// shop's categories and the loadout's equipment slots, in file order. Packages add unlocks and remove them by tag.
/// The catalogue holds the pictures of its unlocks until they leave it.
class UnlocksManager : public cSingleton<UnlocksManager>
{
public:
    struct sUnlock
    {
        cHashedString id;
        cHashedString category;
        cHashedString trackUnlocked; ///< The stat counted when the item is unlocked in play.
        LocString displayName;
        LocString displayDesc;
        LocString moreDetails;
        std::string imagePreview;
        cHashedString imagePreviewTexture; ///< Of "textures/ui/<imagePreview>"; none without a picture.
        std::uint32_t loadOrder = 0;
        std::int32_t cost = 0; ///< For sale when above 0.
        cHashedString requiresPurchase;
        cHashedString equipSlot;
        bool loadout = true;
        std::int32_t world = 0;
        cHashedString level;
        std::string image;
        cHashedString imageTexture;
        std::string audio;
        sCaptionList caption;
        cHashedString trackingStat;
        std::string trackingIcon;
        bool unlockedAtStart = false;
        cTagSet tags;
    };

    struct sCategory
    {
        cHashedString id;
        LocString displayName;
        bool shop = false;
        cHashedString acquireBackground;
    };

    struct sEquipSlot
    {
        cHashedString id;
        cHashedString equipType;
        LocString displayName;
        cHashedString radialPos; ///< Where the item sits in the radial selector.
        bool equip = false;
    };

    /// Reads "unlockables.lua"; a missing file gives an empty catalogue.
    UnlocksManager();
    virtual ~UnlocksManager();

    /// `table` holds "Unlocks"; each entry gets `packageTags` besides its own. The first of an id stays.
    void ReadUnlocks(const LuaObject& table, const cTagSet& packageTags, std::string_view file = "unlockables.lua");
    /// Releases their pictures too.
    void RemoveUnlocksWithTags(const cTagSet& tags);

    const sUnlock* FindUnlock(cHashedString id) const;
    const sCategory* FindCategory(cHashedString id) const;
    const sEquipSlot* FindEquipSlot(cHashedString id) const;
    /// The radial position of the slot that the unlock names by its id; none without one. An unlock that names an
    /// equip type, which several slots may share, has none, and its item goes where its own attributes place it.
    cHashedString FindRadialPosition(cHashedString unlockId) const;
    /// Copies of the unlocks of this category, level and slot, none matching any, in load order.
    void CollectUnlocks(std::vector<sUnlock>& out, cHashedString category, cHashedString level,
                        cHashedString equipSlot) const;

    const std::vector<sUnlock>& GetUnlocks() const { return unlocks; }
    const std::vector<sCategory>& GetCategories() const { return categories; }
    const std::vector<sEquipSlot>& GetEquipSlots() const { return equipSlots; }

private:
    std::vector<sUnlock> unlocks;
    std::vector<sCategory> categories;
    std::vector<sEquipSlot> equipSlots;
};
