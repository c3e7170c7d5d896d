#pragma once

#include "util/HashedString.h"
#include "util/LocString.h"
#include "util/Singleton.h"
#include "util/TagSet.h"

#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

class LuaObject;

/// The campaigns, worlds and levels, from "levels.lua", "campaigns.lua" and each level's "objectives.lua". Records
/// keep their load order and duplicates; packages append theirs and take them away again by tag.
class CampaignManager : public cSingleton<CampaignManager>
{
public:
    /// An optional objective of a level.
    struct sSeal
    {
        cHashedString name;
        std::string icon; ///< "seals/<icon>.tex".
        LocString description;
    };

    struct sLevel
    {
        enum Bonus : std::size_t
        {
            kUndetected,
            kDistracted,
            kNoAlarm,
            kNoKill,
            kBonusCount
        };

        /// 0-3: how many thresholds the score reaches; 0 for a level without thresholds. `nextTarget` is the first
        /// threshold above the score, when there is one.
        std::int32_t GetGrade(std::int32_t score, std::int32_t* nextTarget = nullptr) const;

        cHashedString id;
        LocString name;
        LocString description;
        std::int32_t world = 0; ///< Among the worlds tagged with the campaign's name.
        std::int32_t levelNumber = 0;
        std::string filename; ///< The level's folder.
        std::string image;
        std::string movie;
        std::string background;
        std::string selectionOn;
        std::string selectionOff;
        cHashedString costume; ///< None: the player's own.
        cHashedString requireUnlock;
        cHashedString suggestUnlock;
        float fadeIn = 1.0f;
        float fadeOut = 1.0f;
        cTagSet tags;
        std::uint32_t completeTime = 0;
        float parMultiplier = 1.0f;
        std::array<std::int32_t, 3> grades{};
        std::array<std::uint32_t, kBonusCount> scoreBonus{};
        std::vector<sSeal> seals;
    };

    struct sWorld
    {
        LocString name;
        std::string background;
        std::string foreground;
        std::string menuBackground;
        std::vector<std::string> menuForegroundOptions;
        cTagSet tags; ///< A world belongs to each campaign that it names here.
    };

    struct sLevelRewards
    {
        cHashedString level;
        std::set<std::uint32_t> unlocks;
        std::set<std::uint32_t> purchases;
    };

    struct sCampaign
    {
        cHashedString name;
        LocString displayName;
        LocString displayTitle;
        cTagSet tags;
        std::vector<sLevelRewards> levels; ///< In the campaign's order.
    };

    /// Reads the game's own files; one that is missing leaves its part empty.
    CampaignManager();
    virtual ~CampaignManager();

    /// `table` holds "Campaigns"; every record read gets `packageTags` besides its own. `file` names the table's
    /// file in the line that a skipped entry logs.
    void ReadCampaigns(const LuaObject& table, const cTagSet& packageTags, std::string_view file = "campaigns.lua");
    /// `table` holds "Worlds" and "Levels"; each level also reads its seals.
    void ReadWorldsAndLevels(const LuaObject& table, const cTagSet& packageTags);
    void RemoveContentWithTags(const cTagSet& tags);

    const sCampaign* FindCampaign(cHashedString name) const;
    const sLevel* FindLevel(cHashedString id) const;
    /// Case-sensitive.
    const sLevel* FindLevelByFilename(std::string_view filename) const;
    const sWorld* FindWorldWithTag(cHashedString tag, std::int32_t n) const;
    std::int32_t CountWorldsWithTag(cHashedString tag) const;
    void CollectLevels(std::vector<const sLevel*>& out, const cTagSet& required, const cTagSet& excluded) const;
    /// Adds what the campaign's levels before this one unlock and sell. False when the campaign lacks the level.
    bool GetUnlocksBefore(const sCampaign& campaign, cHashedString levelId, std::set<std::uint32_t>& unlocks,
                          std::set<std::uint32_t>& purchases) const;

    const std::vector<sCampaign>& GetCampaigns() const { return campaigns; }
    const std::vector<sLevel>& GetLevels() const { return levels; }
    const std::vector<sWorld>& GetWorlds() const { return worlds; }

private:
    std::vector<sCampaign> campaigns;
    std::vector<sLevel> levels;
    std::vector<sWorld> worlds;
};
