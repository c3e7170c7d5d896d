#pragma once

#include "profile/StatTrackingManager.h"
#include "profile/online/OnlineStatsManager.h"
#include "profile/online/TrophyManager.h"

#include <cstdint>

struct ProfileSaveData;

/// The achievements and the online stats service, which the application interface makes after the profile
/// manager, in this order.
struct cOnlineServices
{
    cOnlineServices();

    /// The service's part of the frame; the platform's replies come with `Services::RunCallbacks`.
    void Update();
    /// After a quit, the frame loop runs on while a score upload is in flight.
    bool HoldsQuit() const;

    /// What counting a stat calls to award its trophy on the platform.
    cStatTrackingManager::sCountCallbacks CountCallbacks(std::uint32_t user) const;
    /// The platform's record follows the save: every trophy the save lists is awarded again.
    void AwardAgain(std::uint32_t user, const ProfileSaveData& saveData) const;

    TrophyManager trophies;
    OnlineStats::OnlineStatsManager onlineStats;
};

/// Reads the leaderboard definitions where the application starts it: after the renderer, before the UI host. The
/// application clears them first when it shuts down.
struct cLeaderboardDefinitions
{
    cLeaderboardDefinitions();
};
