#include "profile/ProfileManager.h"
#include "profile/StatTrackingManager.h"
#include "profile/UnlocksManager.h"
#include "screens/campaign/CampaignGameScreen.h"
#include "session/LocalGame.h"
#include "sim/core/GameItem.h"
#include "sim/core/SimEvents.h"
#include "sim/core/SimState.h"
#include "sim/core/Simulation.h"
#include "sim/game/GameMode.h"
#include "sim/output/GameEvents.h"
#include "sim/scripting/Objective.h"
#include "sim/scripting/ObjectiveManager.h"
#include "ui/ScreenManager.h"

#include <algorithm>

namespace
{

constexpr cHashedString kScrollsCategory = "scrolls"_hash;
constexpr cHashedString kStylesCategory{0x83E08D30};
constexpr cHashedString kObjectiveFormat{0xEAFDA87F}; // "obj_format"
constexpr float kObjectiveShowTime = 6.0f;
constexpr float kScrollShowTime = 4.0f;
const Colour32 kFailedGrey = Colour{0.5f, 0.5f, 0.5f, 1.0f}.ToBytes();

const UnlocksManager::sUnlock* FindUnlockOf(cHashedString category, cHashedString id)
{
    const UnlocksManager::sUnlock* unlock =
        UnlocksManager::Exists() ? UnlocksManager::Instance().FindUnlock(id) : nullptr;
    return unlock && unlock->category == category ? unlock : nullptr;
}

LocString ObjectiveName(const Sim::sObjective& objective)
{
    if (objective.progress <= 0)
        return objective.description;
    return LocString::Format(LocString::LocStringByHash(kObjectiveFormat), objective.description, objective.progress,
                             objective.count);
}

} // namespace

void cCampaignGameScreen::CountTrackedStat(const Sim::cProgressEvent& event)
{
    const LocalGame* game = GetGame();
    const sPlayerInfo* local = game ? &game->GetStartParams().player : nullptr;
    if (!local || !local->present || local->playerNumber != event.player || !ProfileManager::Exists())
        return;
    const std::int32_t user = GetInputUser();
    cStatTrackingManager::sCountCallbacks callbacks;
    callbacks.onRewardAcquired = [this](cHashedString unlock) { ShowStyleUnlocked(unlock); };
    callbacks.awardTrophy = [user](cHashedString trophy) { AwardOnPlatform(user, trophy); };
    ::CountTrackedStat(ProfileManager::Instance(), std::uint32_t(user), event.set, event.id, callbacks);
}

/// Counts a stat of the screen's own set as the first player.
void cCampaignGameScreen::CountOwnStat(cHashedString id)
{
    LocalGame* game = GetGame();
    Sim::cGameItem* player = game ? game->GetSimulation().GetPlayerItem(0) : nullptr;
    if (player)
        CountTrackedStat(Sim::cProgressEvent(game->GetSimulation(), player->GetId(), Sim::kStatsSet, id,
                                             player->State().playerNumber));
}

/// A multiplier that climbs may earn the first player a stat, as the way to play lists it.
void cCampaignGameScreen::CountMultiplierStat(std::uint32_t oldMultiplier, std::uint32_t newMultiplier)
{
    LocalGame* game = GetGame();
    if (newMultiplier <= oldMultiplier || !game || !game->GetSimulation().GetPlayerItem(0))
        return;
    const Sim::cGameMode* mode = game->GetSimulation().GetGameMode();
    cHashedString stat;
    if (mode && mode->GetMultiplierStat(std::int32_t(newMultiplier), stat))
        CountOwnStat(stat);
}

void cCampaignGameScreen::ShowObjectiveProgress(cHashedString id, bool followUp)
{
    std::vector<cHashedString> shown;
    ShowObjectiveProgress(id, followUp, shown);
}

// A chain of follow-ups may come back to an objective already on its way: each is shown once.
void cCampaignGameScreen::ShowObjectiveProgress(cHashedString id, bool followUp, std::vector<cHashedString>& shown)
{
    LocalGame* game = GetGame();
    const Sim::cObjectiveManager* objectives = game ? game->GetSimulation().GetObjectiveManager() : nullptr;
    const Sim::sObjective* objective = objectives ? objectives->FindObjective(id) : nullptr;
    if (!objective || std::ranges::find(shown, id) != shown.end())
        return;
    shown.push_back(id);
    if (objective->optional && objective->state == Sim::ObjectiveState::Complete)
        EarnSeal(objective->name);
    HudNotification notice;
    if (!PickObjectiveTexts(*objective, followUp, notice))
        return;
    const bool isNew =
        objective->state == Sim::ObjectiveState::Open && !(objective->count > 0 && objective->progress > 0);
    if (isNew && !objective->optional && objective->subObjective)
        ShowObjectiveProgress(objective->subObjective, true, shown);
    notice.name = ObjectiveName(*objective);
    panels[objective->optional ? kSealPanel : kObjectivePanel].Enqueue(notice);
}

void cCampaignGameScreen::EarnSeal(cHashedString seal)
{
    ProfileSaveData saveData;
    const LocalGame* game = GetGame();
    if (!game || !ProfileManager::Exists() || !ProfileManager::Instance().GetSaveData(saveData))
        return;
    const std::uint32_t level = game->GetStartParams().levelId.value;
    std::vector<std::uint32_t>& earned = saveData.seals[level];
    if (std::ranges::find(earned, seal.value) != earned.end())
        return;
    earned.push_back(seal.value);
    saveData.AddHonour(1);
    ProfileManager::Instance().SetSaveData(std::uint32_t(GetInputUser()), saveData, false);
}

/// Fills the notice's look and texts; false when nothing is to be queued.
bool cCampaignGameScreen::PickObjectiveTexts(const Sim::sObjective& objective, bool followUp, HudNotification& notice)
{
    const bool failed = objective.state == Sim::ObjectiveState::Failed;
    const bool complete = objective.state == Sim::ObjectiveState::Complete;
    const bool progressing = objective.count > 0 && objective.progress > 0;
    const bool seal = objective.optional;
    notice.colour = failed ? kFailedGrey : Colour32{255, 255, 255, 255};
    notice.failed = failed;
    notice.displayTime = kObjectiveShowTime;
    notice.moreInfo = LocString::FromStringID("#hud_objective_moreinfo");
    notice.image = objective.icon;
    if (seal && followUp && (failed || complete || progressing))
        return false;
    if (seal && followUp)
        return SetNotice(notice, "objective_new", "#hud_seal_new");
    if (failed)
        return SetNotice(notice, "objective_fail", seal ? "#hud_seal_failed" : "#hud_objective_failed");
    if (complete)
        return ShowCompletion(objective, notice);
    if (progressing)
        return SetNotice(notice, seal ? "" : "objective_update", seal ? "#hud_seal_updated" : "#hud_objective_updated");
    if (seal)
        return false;
    return SetNotice(notice, "objective_new", "#hud_objective_new");
}

bool cCampaignGameScreen::ShowCompletion(const Sim::sObjective& objective, HudNotification& notice)
{
    if (!objective.optional && !objective.notifyOnCompletion)
    {
        GetManager().GetSounds().Play("objective_complete"_hash);
        return false;
    }
    return SetNotice(notice, "objective_complete",
                     objective.optional ? "#hud_seal_unlocked" : "#hud_objective_complete");
}

bool cCampaignGameScreen::SetNotice(HudNotification& notice, const char* sound, const char* title)
{
    notice.sound = sound;
    notice.title = LocString::FromStringID(title);
    return true;
}

void cCampaignGameScreen::OnUnlockItem(cHashedString id, bool notify)
{
    const UnlocksManager::sUnlock* unlock = FindUnlockOf(kScrollsCategory, id);
    if (!unlock)
        return;
    if (notify)
        panels[kUnlockPanel].Enqueue(ScrollNotice(*unlock));
    ProfileSaveData saveData;
    if (!ProfileManager::Exists() || !ProfileManager::Instance().GetSaveData(saveData) || saveData.IsUnlocked(id.value))
        return;
    saveData.unlocked.insert(id.value);
    saveData.AddHonour(1);
    ProfileManager::Instance().SetSaveData(std::uint32_t(GetInputUser()), saveData, false);
    if (unlock->trackUnlocked)
        CountOwnStat(unlock->trackUnlocked);
    if (const LocalGame* game = GetGame(); game && game->GetStartParams().campaign == "default"_hash)
        CountOwnStat("Haiku"_hash);
}

HudNotification cCampaignGameScreen::ScrollNotice(const UnlocksManager::sUnlock& unlock)
{
    HudNotification notice;
    notice.title = LocString::FromStringID("#hud_scroll_unlocked");
    notice.name = unlock.displayDesc;
    notice.moreInfo = LocString::FromStringID("#hud_scroll_unlocked_text");
    notice.image = unlock.image;
    notice.sound = unlock.audio;
    notice.narrated = true;
    notice.captions = unlock.caption;
    notice.displayTime = kScrollShowTime;
    return notice;
}

void cCampaignGameScreen::ShowStyleUnlocked(cHashedString id)
{
    const UnlocksManager::sUnlock* unlock = FindUnlockOf(kStylesCategory, id);
    if (!unlock)
        return;
    HudNotification notice;
    notice.title = LocString::FromStringID("#hud_style_unlocked");
    notice.name = unlock->displayName;
    notice.image = unlock->image;
    notice.displayTime = kObjectiveShowTime;
    panels[kStyleUnlockPanel].Enqueue(notice);
}
