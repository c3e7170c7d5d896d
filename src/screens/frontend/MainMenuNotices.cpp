#include "profile/ProfileManager.h"
#include "screens/frontend/MainMenuScreen.h"
#include "screens/frontend/StoredSettings.h"
#include "screens/frontend/UIHost.h"
#include "session/AppFlow.h"
#include "sim/core/AttributesManager.h"
#include "ui/ScreenManager.h"
#include "util/StartupOptions.h"

namespace
{

constexpr cHashedString kContentChangedHeader{0xABE448E4};
constexpr cHashedString kContentChangedBody{0xE15D5714};
constexpr std::uint32_t kNewGamePlus = ("newgameplus"_hash).value;
/// The platform here sells no downloadable content.
constexpr std::uint32_t kPlatformContentCount = 0;

/// The player who continued at the title; the first before anyone has.
std::uint32_t ActiveUser()
{
    return std::uint32_t(std::max(cAppFlow::Instance().GetActiveUser(), 0));
}

bool HasScore(const ProfileSaveData& saveData, cHashedString level, std::int32_t mode)
{
    std::int32_t score = 0;
    return saveData.GetLevelScore(level.value, &score, mode);
}

} // namespace

void MainMenuScreen::OnAppMessage(const sMessage& message)
{
    switch (message.type)
    {
    case MessageType::OverlayActivated:
        return RefreshContentCount();
    case MessageType::ContentAdded:
    case MessageType::ContentRemoved:
        if (cAppFlow::Instance().GetActiveUser() != cAppFlow::kNoUser)
            UpdateNewContentIcons();
        return;
    case MessageType::ContentCount:
        return dlcIcon.SetVisible(message.arguments[1] != 0);
    case MessageType::StorageChosen:
        if (std::exchange(unlockWaitsForStorage, false))
            UnlockNewGamePlus();
        return DoAction(pendingUser, pendingAction);
    case MessageType::LoadFinished:
        if (message.arguments[1] == 0)
        {
            UpdateMainArt();
            UpdateNewContentIcons();
        }
        return;
    default:
        return;
    }
}

/// The badge follows through the bus, one dispatch later.
void MainMenuScreen::RefreshContentCount()
{
    if (!StartupOptions().platformServices)
        return;
    contentCount = kPlatformContentCount;
    ProfileSettings settings;
    if (!ReadStoredSettings(settings))
        return;
    sMessage message(MessageType::ContentCount, cAppFlow::Instance().GetActiveUser(),
                     std::int32_t(contentCount - settings.contentCountSeen));
    message.arguments[2] = std::int32_t(contentCount);
    cAppFlow::Instance().GetMessageBus().Post(message);
}

void MainMenuScreen::ShowContentChanged() const
{
    if (cAppFlow::Instance().HasContentChanged())
        host.ShowOkDialog(LocString::LocStringByHash(kContentChangedHeader),
                          LocString::LocStringByHash(kContentChangedBody), GetController());
    cAppFlow::Instance().ClearContentChanged();
}

/// The costume's picture, else one of the current world's, else the layout's own.
void MainMenuScreen::UpdateMainArt()
{
    UI::DuloImage* image = tovak.Get();
    if (!image)
        return;
    ProfileSaveData saveData;
    if (ReadPlayerSaveData(saveData) && (ShowCostumeArt(saveData) || ShowWorldArt(saveData)))
        return;
    image->ReleaseTextures();
    image->ShowImage(cHashedString(kDefaultArt));
}

bool MainMenuScreen::ShowCostumeArt(const ProfileSaveData& saveData) const
{
    if (!Sim::cAttributesManager::Exists())
        return false;
    const Sim::sCostume* costume = Sim::cAttributesManager::Instance().FindCostume(cHashedString(saveData.lastCostume));
    if (!costume || costume->menuForeground.empty())
        return false;
    tovak.Get()->SetImage(costume->menuForeground.c_str());
    return true;
}

bool MainMenuScreen::ShowWorldArt(const ProfileSaveData& saveData)
{
    if (!CampaignManager::Exists())
        return false;
    const CampaignManager::sWorld* world =
        CampaignManager::Instance().FindWorldWithTag(cHashedString(saveData.lastCampaign), saveData.lastWorld);
    if (!world || world->menuForegroundOptions.empty())
        return false;
    const std::uint32_t pick = Util::RandomIndex(random, world->menuForegroundOptions.size());
    tovak.Get()->SetImage(world->menuForegroundOptions[pick].c_str());
    return true;
}

/// Marks the campaigns after the first whose opening level the player has not finished, in either mode.
void MainMenuScreen::UpdateNewContentIcons() const
{
    for (const UI::Image* icon : {&campaignIcon, &normalIcon, &newGamePlusIcon})
        icon->SetVisible(false);
    ProfileSaveData saveData;
    if (!CampaignManager::Exists() || CampaignManager::Instance().GetCampaigns().size() <= 1 ||
        !ReadPlayerSaveData(saveData))
        return;
    const auto& campaigns = CampaignManager::Instance().GetCampaigns();
    for (auto campaign = campaigns.begin() + 1; campaign != campaigns.end(); ++campaign)
    {
        if (campaign->levels.empty())
            continue;
        const cHashedString first = campaign->levels.front().level;
        const bool normal = HasScore(saveData, first, 0);
        const bool plus = HasScore(saveData, first, 1);
        if (!normal && !plus)
            campaignIcon.SetVisible(true);
        if (!normal)
            normalIcon.SetVisible(true);
        if (!plus)
            newGamePlusIcon.SetVisible(true);
    }
}

/// Until the stored progress has been read, the unlock waits for it, so that it is neither lost nor written over it.
void MainMenuScreen::OnCodeEntered(const Input::sInputEvent& event)
{
    if (!code.Feed(event))
        return;
    if (IsStorageReady())
        return UnlockNewGamePlus();
    unlockWaitsForStorage = true;
    ProfileManager::Instance().EnableStorage(ActiveUser());
}

void MainMenuScreen::UnlockNewGamePlus()
{
    ProfileSaveData saveData;
    if (!ReadPlayerSaveData(saveData) || saveData.IsUnlocked(kNewGamePlus))
        return;
    saveData.unlocked.insert(kNewGamePlus);
    ProfileManager::Instance().SetSaveData(ActiveUser(), saveData, false);
    newGamePlusNotice.SetController(GetController());
    GetManager().ActivateForm(newGamePlusNotice.GetScreenId());
}
