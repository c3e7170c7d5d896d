#pragma once

#include "util/HashedString.h"

#include <cstdint>
#include <set>
#include <string>
#include <vector>

/// How one guard of the level ended it, for the results screen.
struct sEnemyOutcome
{
    std::string picture; ///< A texture name under "textures/ui/".
    std::uint32_t endState = 0;
};

/// What the application keeps of a finished level, for the results screen that follows it.
struct sLevelEndRecord
{
    /// Back to the title, without results.
    static constexpr std::uint32_t kEndToTitle = 99;
    /// The results screen shows the credits over itself.
    static constexpr std::uint32_t kEndWithCredits = 2;

    /// Ends 1 to 3 finish the level, and carry its end movie.
    bool IsFinished() const { return endCode >= 1 && endCode <= 3; }

    std::uint32_t endCode = kEndToTitle;
    std::string endMovie;
    std::string resultsMusic; ///< A sound event name.
    std::int32_t score = 0;
    std::vector<std::uint8_t> campaignResult; ///< The campaign result, serialised.
    std::set<cHashedString> grantedRewards;
    std::set<cHashedString> unlocked;
    std::vector<sEnemyOutcome> enemies;
};
