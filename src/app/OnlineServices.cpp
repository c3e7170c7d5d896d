#include "app/OnlineServices.h"

#include "profile/ProfileSaveData.h"
#include "profile/online/Leaderboards.h"

cOnlineServices::cOnlineServices()
{
    trophies.Load();
}

void cOnlineServices::Update()
{
    onlineStats.Update();
}

bool cOnlineServices::HoldsQuit() const
{
    return onlineStats.HoldsQuit();
}

cStatTrackingManager::sCountCallbacks cOnlineServices::CountCallbacks(std::uint32_t user) const
{
    cStatTrackingManager::sCountCallbacks callbacks;
    callbacks.awardTrophy = [this, user](cHashedString trophy) { trophies.AwardTrophy(user, trophy); };
    return callbacks;
}

void cOnlineServices::AwardAgain(std::uint32_t user, const ProfileSaveData& saveData) const
{
    for (const std::uint32_t trophy : saveData.trophiesAwarded)
        trophies.AwardTrophy(user, cHashedString{trophy});
}

cLeaderboardDefinitions::cLeaderboardDefinitions()
{
    Leaderboards::Load();
}
