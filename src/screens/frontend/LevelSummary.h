#pragma once

#include "util/HashedString.h"
#include "util/LocString.h"

#include <cstdint>
#include <string>
#include <vector>

struct ProfileSaveData;
struct sLevelEndRecord;

namespace Sim
{
class cObjectiveManager;
}

/// A level's standing as every screen that talks about it shows it: completion, best score, the three grade stars,
/// the seals and the scrolls, and the honour that they add up to.
struct LevelSummary
{
    static constexpr std::size_t kMostShown = 3;
    /// Every star, seal and scroll.
    static constexpr std::int32_t kFullHonour = 9;

    struct sStar
    {
        std::int32_t targetScore = 0;
        bool achieved = false;
    };

    struct sSeal
    {
        std::string image;
        LocString name;
        bool earned = false;
        bool failed = false;
    };

    struct sScroll
    {
        std::string image;
        bool found = false;
    };

    /// From the campaign's catalogue and the save data. While the level is played, `sealResults` says which seals
    /// have failed; once it has ended, `result` holds the score that counts.
    static void Build(const Sim::cObjectiveManager* sealResults, LevelSummary& summary, const ProfileSaveData& saveData,
                      std::int32_t mode, cHashedString levelId, const sLevelEndRecord* result);
    static void Reset(LevelSummary& summary);

    bool completed = false;
    bool hasGrades = false;
    std::int32_t bestScore = 0;
    std::int32_t honour = 0;
    std::vector<sStar> stars;
    std::vector<sSeal> seals;
    std::vector<sScroll> scrolls;
};
