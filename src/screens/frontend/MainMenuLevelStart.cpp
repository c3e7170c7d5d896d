#include "profile/ProfileManager.h"
#include "profile/content/GameContentManager.h"
#include "screens/frontend/FrontEndMusic.h"
#include "screens/frontend/MainMenuScreen.h"
#include "session/AppFlow.h"
#include "sim/core/QuickSave.h"
#include "sound/FenkSound.h"
#include "util/BinaryReader.h"

void MainMenuScreen::OnLevelChosen(const char* levelName, const CampaignManager::sLevel* level,
                                   const cHashedString* campaign, std::int32_t user, bool resume)
{
    if (!levelName || !*levelName)
        return;
    startParams.levelName = levelName;
    startParams.levelId = level ? level->id : cHashedString();
    startParams.campaign = campaign ? *campaign : cHashedString();
    startParams.kind = GameKind::Campaign;
    startParams.contentTags = {};
    DLC::GetInstalledContentTags(startParams.contentTags);
    startParams.player.Set("player1", cAppFlow::Instance().GetPlayerCharacter(), user);
    startParams.snapshot.reset();
    if (resume)
        ReadResumeSnapshot();
    if (FenkSound::Exists())
        FenkSound::Instance().StopKeyedEvent(kFrontEndMusicKey);
    cAppFlow::Instance().LoadSettings(user);
    cAppFlow::Instance().RequestLevelStart(startParams);
}

/// Only the quick save of this very start: its campaign, level, play mode and packages.
void MainMenuScreen::ReadResumeSnapshot()
{
    ProfileSaveData saveData;
    if (!ProfileManager::Exists() || !ProfileManager::Instance().GetSaveData(saveData) ||
        !saveData.CanResume(startParams.campaign.value, startParams.levelId.value,
                            static_cast<std::int32_t>(startParams.playMode), startParams.contentTags))
        return;
    BinaryReader reader(saveData.quickSaveSnapshot);
    startParams.snapshot = QuickSave::ReadSnapshot(reader);
}
