#include "profile/ProfileManager.h"
#include "profile/StatTrackingManager.h"
#include "util/Log.h"

namespace
{

void GrantRewards(const cStatTrackingManager& catalogue, const cStatTrackingManager::sTrackable& trackable,
                  ProfileSaveData& saveData, const cStatTrackingManager::sCountCallbacks& callbacks)
{
    if (trackable.unlockReward && !saveData.IsPurchased(trackable.unlockReward.value))
    {
        if (callbacks.onRewardAcquired)
            callbacks.onRewardAcquired(trackable.unlockReward);
        saveData.GrantPurchase(trackable.unlockReward.value);
    }
    const cStatTrackingManager::sTrackingCategory* category = catalogue.FindCategory(trackable.category);
    if (category && category->unlockReward && !saveData.IsPurchased(category->unlockReward.value) &&
        catalogue.IsCategoryComplete(saveData, category->id))
        saveData.GrantPurchase(category->unlockReward.value);
    if (trackable.trophy && saveData.AddTrophy(trackable.trophy.value))
    {
        LogInfo(LogChannel::Game, "cStatTrackingManager -- awarding achievement 0x%08X", trackable.trophy.value);
        if (callbacks.awardTrophy)
            callbacks.awardTrophy(trackable.trophy);
    }
    if (trackable.gamerPicture != cStatTrackingManager::kNoPicture)
        saveData.AddGamerPicture(trackable.gamerPicture);
}

} // namespace

bool cStatTrackingManager::CountStat(ProfileSaveData& saveData, cHashedString cset, cHashedString id,
                                     const sCountCallbacks& callbacks) const
{
    const sTrackable* trackable = FindTrackable(cset, id);
    if (!trackable)
        return false;
    std::uint32_t old = 0;
    saveData.GetCounter(cset.value, id.value, old);
    saveData.SetCounter(cset.value, id.value, old + 1);
    if (old == trackable->total - 1)
        saveData.AddHonour(static_cast<std::int32_t>(trackable->honour));
    if (old + 1 >= trackable->total)
        GrantRewards(*this, *trackable, saveData, callbacks);
    return true;
}

bool CountTrackedStat(ProfileManager& profiles, std::uint32_t user, cHashedString cset, cHashedString id,
                      const cStatTrackingManager::sCountCallbacks& callbacks)
{
    if (!cStatTrackingManager::Exists() || !cStatTrackingManager::Instance().FindTrackable(cset, id))
        return false;
    ProfileSaveData saveData;
    if (!profiles.GetSaveData(saveData))
        return false;
    cStatTrackingManager::Instance().CountStat(saveData, cset, id, callbacks);
    return profiles.SetSaveData(user, saveData, false);
}
