#include "screens/campaign/CampaignPostGameScreen.h"

#include "input/InputThread.h"
#include "profile/online/Leaderboards.h"
#include "profile/online/OnlineStatsManager.h"
#include "screens/campaign/ButtonCaption.h"
#include "screens/campaign/LevelSelectScreen.h"
#include "screens/frontend/CreditsScreen.h"
#include "screens/frontend/ModalDialog.h"
#include "screens/frontend/UIHost.h"
#include "sound/FenkSound.h"
#include "ui/Screen.h"
#include "util/BinaryReader.h"
#include "util/Log.h"
#include "util/Serializer.h"
#include "util/StartupOptions.h"

namespace
{

constexpr cHashedString kResultsMusicKey{0x7CE95126};
constexpr cHashedString kQuitHeader{0x625A6267};
constexpr cHashedString kQuitBody{0xD949A768};
constexpr sButtonCaption kQuitCaption{"postgame_quit"_hash, "postgame_quit_pad"_hash};
constexpr sButtonCaption kLevelSelectCaption{"postgame_levelselect"_hash, "postgame_levelselect_pad"_hash};
constexpr sButtonCaption kLeaderboardsCaption{"postgame_leaderboards"_hash, "postgame_leaderboards_pad"_hash};
constexpr sButtonCaption kSkipCaption{"postgame_skip"_hash, "postgame_skip_pad"_hash};
constexpr sButtonCaption kPlayNextCaption{"postgame_playnext"_hash, "postgame_playnext_pad"_hash};

Sim::cCampaignGameMode::CampaignResult ReadResult(const std::vector<std::uint8_t>& bytes)
{
    Sim::cCampaignGameMode::CampaignResult result;
    if (bytes.empty())
        return result;
    BinaryReader reader(bytes);
    cSerializer serializer(reader);
    result.Serialize(serializer);
    if (!serializer.Ok())
    {
        LogError(LogChannel::Game, "CampaignPostGameScreen -- the level's result is damaged; shown as empty");
        result = {};
    }
    return result;
}

} // namespace

CampaignPostGameScreen::CampaignPostGameScreen(const sLevelStartParams& finished, cUIHost& host,
                                               const sLevelEndRecord& ended)
    : UI::Form(host.GetManager()), host(host), params(finished), record(ended), result(ReadResult(ended.campaignResult))
{
    LoadScreen(kLayout);
    levelSelect = std::make_unique<LevelSelectScreen>(host, params);
    quitDialog = std::make_unique<ModalDialog>(host, LocString::LocStringByHash(kQuitHeader),
                                               LocString::LocStringByHash(kQuitBody), ModalDialog::kYesNoNo);
    quitDialog->SetCallback([this](std::int32_t answer) { OnQuitConfirmed(answer); });
    credits = std::make_unique<CreditsScreen>(host);
    BindAll();
    InstallCallbacks();
}

CampaignPostGameScreen::~CampaignPostGameScreen()
{
    // The boards answer later than a screen may live: its reads end here, and its upload lands unanswered.
    if (OnlineStats::OnlineStatsManager::Exists())
        OnlineStats::OnlineStatsManager::Instance().CancelTasksOf(this);
}

void CampaignPostGameScreen::BindAll()
{
    BindWidget(nextBtn, "nextBtn");
    BindWidget(levelSelectBtn, "levelSelectBtn");
    BindWidget(leaderboardsBtn, "leaderboardsBtn");
    BindWidget(quitBtn, "quitBtn");
    BindWidget(scoreGrp, "scoreGrp");
    scoreGrp.BindChild(scoreTxt, "scoreTxt");
    BindWidget(levelNameTxt, "levelNameTxt");
    BindWidget(levelHonor, "levelHonor");
    levelHonor.BindChild(honourCountTxt, "countTxt");
    levelInfo.Bind("levelInfo", *this);
    BindWidget(goonGrid, "goonGrid");
    BindWidget(summaryGrp, "summaryGrp");
    BindWidget(navArrows, "navArrows");
    navArrows.BindChild(arrowLeft, "arrowLeft");
    BindRows();
    BindBucks();
}

void CampaignPostGameScreen::BindRows()
{
    for (std::uint32_t index = 0; index < kRowCount; ++index)
    {
        sSummaryRow& row = rows[index];
        summaryGrp.BindChildIndexed(row.stateList, "stateList", index);
        summaryGrp.BindChildIndexed(row.bonusPer, "bonusPer", index);
        summaryGrp.BindChildIndexed(row.bonusAmount, "bonusAmount", index);
        summaryGrp.BindChildIndexed(row.bonusStrikeout, "bonusStrikeout", index);
    }
}

void CampaignPostGameScreen::BindBucks()
{
    BindWidget(tovakBucks, "tovakBucks");
    for (std::uint32_t index = 0; index < kBuckCount; ++index)
    {
        tovakBucks.BindChildIndexed(bucks[index], "buck", index);
        bucks[index].SetVisible(false);
    }
}

void CampaignPostGameScreen::InstallCallbacks()
{
    nextBtn.onClick = [this](UI::Button&, const Input::sInputEvent&) { OnNextPressed(); };
    levelSelectBtn.onClick = [this](UI::Button&, const Input::sInputEvent& event) { OnLevelSelectPressed(event); };
    leaderboardsBtn.onClick = [this](UI::Button&, const Input::sInputEvent& event) { OnLeaderboardsPressed(event); };
    quitBtn.onClick = [this](UI::Button&, const Input::sInputEvent& event) { OnQuitPressed(event); };
    for (UI::Button* button : {&nextBtn, &levelSelectBtn, &quitBtn})
        button->onFocusGained = [this, button](std::uint32_t) { OnButtonFocused(*button); };
}

void CampaignPostGameScreen::OnActivated()
{
    ResetMixes();
    if (record.endCode == sLevelEndRecord::kEndWithCredits)
    {
        credits->SetFinishedCallback([this] { OnCreditsFinished(); });
        credits->SetController(GetController());
        GetManager().ActivateForm(credits->GetScreenId());
    }
    else if (FenkSound::Exists() && !StartupOptions().noSound)
        FenkSound::Instance().PlayKeyedEvent(kResultsMusicKey, record.resultsMusic);
    CommitResult();
    if (upload == Upload::None)
        RequestRankings();
    ResetCountUp();
    ShowLevelInfo();
    BuildSummaryRows();
    BuildHonourList();
    offersNextLevel = false;
    ShowButtonCaptions();
    lastFocused = &nextBtn;
    if (UI::Screen* screen = GetScreen())
        screen->SetFocus(nullptr);
}

/// The level's reverb and whatever mixes its pauses and cinematics left pushed go; the volumes fade back.
void CampaignPostGameScreen::ResetMixes() const
{
    if (!FenkSound::Exists())
        return;
    FenkSound& sound = FenkSound::Instance();
    sound.ClearReverb();
    if (!StartupOptions().noSound)
        sound.ResetMixes();
}

/// A campaign without a board of its own has nothing to total, so nothing is asked.
void CampaignPostGameScreen::RequestRankings()
{
    const auto mode = std::uint32_t(params.playMode);
    if (!Leaderboards::HasBoard(Leaderboards::kOverallBoard, mode))
        return;
    Leaderboards::RequestPostGameRankings(std::uint32_t(params.player.user), mode,
                                          {this, [](void* self, const OnlineStats::TaskResult& answer) {
                                               static_cast<CampaignPostGameScreen*>(self)->OnRankingsReceived(answer);
                                           }});
}

void CampaignPostGameScreen::OnDeactivated()
{
    if (FenkSound::Exists())
        FenkSound::Instance().StopAll();
}

void CampaignPostGameScreen::OnCreditsFinished()
{
    host.ShowTitleScreen(true);
}

void CampaignPostGameScreen::OnQuitPressed(const Input::sInputEvent& event)
{
    quitDialog->SetController(std::int32_t(event.slot));
    GetManager().ActivateForm(quitDialog->GetScreenId());
}

void CampaignPostGameScreen::OnQuitConfirmed(std::int32_t answer)
{
    if (answer == 1)
        host.ShowTitleScreen(true);
}

void CampaignPostGameScreen::OnButtonFocused(UI::Button& button)
{
    lastFocused = &button;
    navArrows.SetVisible(false);
}

void CampaignPostGameScreen::ShowButtonCaptions()
{
    captionsForKeyboard = host.GetInput().IsKeyboardOnly();
    quitBtn.SetText(kQuitCaption.For(captionsForKeyboard));
    levelSelectBtn.SetText(kLevelSelectCaption.For(captionsForKeyboard));
    leaderboardsBtn.SetText(kLeaderboardsCaption.For(captionsForKeyboard));
    nextBtn.SetText((offersNextLevel ? kPlayNextCaption : kSkipCaption).For(captionsForKeyboard));
}

/// Runs while nothing stands above the screen: a dialog, the level select or the boards hold the count-up.
void CampaignPostGameScreen::Update(float dt)
{
    if (captionsForKeyboard != host.GetInput().IsKeyboardOnly())
        ShowButtonCaptions();
    const auto& active = GetManager().GetActiveScreens();
    if (IsScreenActive() && !active.empty() && active.back() == GetScreen())
        AdvanceStages(dt);
}
