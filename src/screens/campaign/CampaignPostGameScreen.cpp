#include "screens/campaign/CampaignPostGameScreen.h"

#include "input/InputEvent.h"
#include "profile/CampaignManager.h"
#include "profile/ProfileManager.h"
#include "profile/online/Leaderboards.h"
#include "profile/online/OnlineStatsManager.h"
#include "screens/frontend/CreditsScreen.h"
#include "screens/frontend/UIHost.h"
#include "session/AppFlow.h"
#include "sound/FenkSound.h"
#include "ui/WidgetInstance.h"
#include "ui/widgets/Grid.h"
#include "util/BinaryReader.h"
#include "util/Log.h"
#include "util/Serializer.h"
#include "util/StartupOptions.h"

namespace
{

constexpr cHashedString kResultsMusicKey{0x7CE95126};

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
    credits = std::make_unique<CreditsScreen>(host);
    BindAll();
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
    BindWidget(quitBtn, "quitBtn");
    BindWidget(scoreGrp, "scoreGrp");
    scoreGrp.BindChild(scoreTxt, "scoreTxt");
    BindWidget(levelNameTxt, "levelNameTxt");
    BindWidget(goonGrid, "goonGrid");
    BindWidget(summaryGrp, "summaryGrp");
    BindWidget(navArrows, "navArrows");
    for (std::uint32_t index = 0; index < kRowCount; ++index)
    {
        sSummaryRow& row = rows[index];
        summaryGrp.BindChildIndexed(row.stateList, "stateList", index);
        summaryGrp.BindChildIndexed(row.bonusPer, "bonusPer", index);
        summaryGrp.BindChildIndexed(row.bonusAmount, "bonusAmount", index);
        summaryGrp.BindChildIndexed(row.bonusStrikeout, "bonusStrikeout", index);
    }
    nextBtn.onClick = [this](UI::Button&, const Input::sInputEvent&) { OnNextPressed(); };
    quitBtn.onClick = [this](UI::Button&, const Input::sInputEvent&) { host.ShowTitleScreen(true); };
}

void CampaignPostGameScreen::OnActivated()
{
    if (record.endCode == sLevelEndRecord::kEndWithCredits)
    {
        credits->SetFinishedCallback([this] { OnCreditsFinished(); });
        credits->SetController(GetController());
        GetManager().ActivateForm(credits->GetScreenId());
    }
    else if (FenkSound::Exists() && !StartupOptions().noSound)
        FenkSound::Instance().PlayKeyedEvent(kResultsMusicKey, record.resultsMusic);
    CommitResult();
    if (upload == Upload::None && Leaderboards::HasBoard(Leaderboards::kOverallBoard, std::uint32_t(params.playMode)))
        Leaderboards::RequestPostGameRankings(std::uint32_t(params.player.user), std::uint32_t(params.playMode),
                                              {this, [](void* self, const OnlineStats::TaskResult& answer) {
                                                   static_cast<CampaignPostGameScreen*>(self)->OnRankingsReceived(
                                                       answer);
                                               }});
    if (UI::DuloGrid* grid = goonGrid.Get())
        grid->ClearItems();
    navArrows.SetVisible(false);
    stage = goonsShown = 0;
    stageTimer = 0.0f;
    summaryShown = false;
    goonGrid.SetVisible(true);
    summaryGrp.SetVisible(false);
    ShowLevelInfo();
    BuildSummaryRows();
    nextBtn.SetText(LocString::FromStringID("#postgame_skip"));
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

void CampaignPostGameScreen::Update(float dt)
{
    const auto& active = GetManager().GetActiveScreens();
    if (GetScreen() && !active.empty() && active.back() == GetScreen())
        AdvanceStages(dt);
}

bool CampaignPostGameScreen::OnRawInput(const Input::sInputEvent& event)
{
    if (event.kind != Input::EventKind::KeyRelease || !Input::IsCancelReleased(event))
        return false;
    quitBtn.PlaySound("buttonclick"_hash);
    host.ShowTitleScreen(true);
    return true;
}

void CampaignPostGameScreen::OnNextPressed()
{
    if (stage == 9)
        return;
    if (stage == 10)
    {
        nextBtn.PlaySound("buttonclick"_hash);
        return StartNextLevel();
    }
    nextBtn.PlaySound("postgame_skip"_hash);
    if (stage >= 2 && stage <= 6)
        return EnterStage(7, 6);
    EnterStage(stage + 1, stage);
}

/// The level after this one in the campaign, started fresh: no checkpoint and no start position of the old run.
void CampaignPostGameScreen::StartNextLevel()
{
    const CampaignManager* campaigns = CampaignManager::Exists() ? &CampaignManager::Instance() : nullptr;
    const CampaignManager::sCampaign* campaign = campaigns ? campaigns->FindCampaign(params.campaign) : nullptr;
    const CampaignManager::sLevel* next = nullptr;
    if (campaign)
    {
        const auto& levels = campaign->levels;
        const auto at = std::ranges::find(levels, params.levelId, &CampaignManager::sLevelRewards::level);
        if (at != levels.end() && at + 1 != levels.end())
            next = campaigns->FindLevel((at + 1)->level);
    }
    if (!next)
        return host.ShowTitleScreen(true);
    sLevelStartParams start = params;
    start.checkpoint.clear();
    start.spawnOverride.reset();
    start.snapshot.reset();
    start.levelId = next->id;
    start.levelName = next->filename;
    cAppFlow::Instance().RequestLevelStart(start);
}
