#pragma once

#include "util/HashedString.h"
#include "util/LocString.h"
#include "util/Singleton.h"
#include "util/TagSet.h"

#include <cstdint>
#include <functional>
#include <set>
#include <vector>

class LuaObject;
struct ProfileSaveData;

/// The tracked stats from "tracking.lua": counters that play advances, each with a target and rewards for reaching
/// it. The counts live in the save data. Packages append theirs and remove them by tag.
class cStatTrackingManager : public cSingleton<cStatTrackingManager>
{
public:
    static constexpr std::uint32_t kNoPicture = 0xFFFFFFFF;

    struct sTrackable
    {
        cHashedString id;
        cHashedString cset; ///< The counter set; with `id`, the stat's key.
        cHashedString category;
        LocString name;
        LocString desc;
        std::uint32_t total = 0;
        std::uint32_t honour = 0;
        std::uint32_t gamerPicture = kNoPicture;
        std::uint32_t avatarAward = kNoPicture;
        cHashedString unlockReward; ///< Given as purchased when the total is reached.
        cHashedString trophy;
        std::set<std::int32_t> schedule;
        cTagSet tags; ///< The package's.
    };

    struct sTrackingCategory
    {
        cHashedString id;
        cHashedString unlockReward; ///< Given as purchased once every stat of the category has reached its total.
        LocString displayName;
    };

    /// What counting a stat tells the rest of the game.
    struct sCountCallbacks
    {
        /// The stat's own unlock reward is about to be granted: show it as acquired.
        std::function<void(cHashedString unlock)> onRewardAcquired;
        /// Award the achievement on the platform; the save data records it.
        std::function<void(cHashedString trophy)> awardTrophy;
    };

    /// Reads "tracking.lua" and sorts its stats by key.
    cStatTrackingManager();
    virtual ~cStatTrackingManager();

    /// `table` holds "Trackables". The first of a key stays; later ones are appended unsorted.
    void ReadTrackables(const LuaObject& table, const cTagSet& packageTags);
    void RemoveTrackablesWithTags(const cTagSet& tags);

    const sTrackable* FindTrackable(cHashedString cset, cHashedString id) const;
    const sTrackingCategory* FindCategory(cHashedString id) const;
    /// False for a category without stats.
    bool IsCategoryComplete(const ProfileSaveData& saveData, cHashedString category) const;

    /// Counts one event of a stat in the record and hands out what reaching its total gives. False, with the
    /// record as it was, when there is no such stat.
    bool CountStat(ProfileSaveData& saveData, cHashedString cset, cHashedString id,
                   const sCountCallbacks& callbacks = {}) const;

    const std::vector<sTrackable>& GetTrackables() const { return trackables; }
    const std::vector<sTrackingCategory>& GetCategories() const { return categories; }

private:
    std::vector<sTrackable> trackables;
    std::vector<sTrackingCategory> categories;
};

class ProfileManagerInterface;
template <class Settings, class SaveData>
class ProfileManagerInterfaceT;
struct ProfileSettings;

/// Counts one event of a stat for a user: the profile's save data is read, counted and stored to be written at the
/// next flush. False when there is no such stat or the save data cannot be read.
bool CountTrackedStat(ProfileManagerInterfaceT<ProfileSettings, ProfileSaveData>& profiles, std::uint32_t user,
                      cHashedString cset, cHashedString id,
                      const cStatTrackingManager::sCountCallbacks& callbacks = {});
