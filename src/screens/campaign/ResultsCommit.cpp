#include "profile/CampaignManager.h"
#include "profile/ProfileManager.h"
#include "profile/online/Leaderboards.h"
#include "profile/online/OnlineStatsManager.h"
#include "screens/campaign/CampaignPostGameScreen.h"
#include "screens/frontend/UIHost.h"

#include <algorithm>

namespace
{

constexpr cHashedString kFailureHeader{0x519BDA6D};
constexpr cHashedString kNotAvailableBody{0xBD7FE807};
constexpr cHashedString kFailureBody{0x21CB1F5E};
constexpr cHashedString kUploadHeader{0xA5D2656D};
constexpr cHashedString kUploadBody{0xF2601382};
/// The board columns that a level's normal mode writes. New game plus reads and writes these too, so that its
/// total keeps the bests of the other levels.
constexpr std::uint32_t kNormalMode = 0;

const CampaignManager::sCampaign* FindCampaign(cHashedString key)
{
    return CampaignManager::Exists() ? CampaignManager::Instance().FindCampaign(key) : nullptr;
}

/// The stars of the better of the level's stored bests in either mode, which the run's own stars are counted above.
std::int32_t StoredGrade(const CampaignManager::sLevel& level, const ProfileSaveData& saveData)
{
    std::int32_t normal = 0, plus = 0;
    const bool haveNormal = saveData.GetLevelScore(level.id.value, &normal, 0);
    const bool havePlus = saveData.GetLevelScore(level.id.value, &plus, 1);
    if (!haveNormal && !havePlus)
        return 0;
    return level.GetGrade(std::max(haveNormal ? normal : 0, havePlus ? plus : 0));
}

void GrantIds(ProfileSaveData& saveData, const std::set<std::uint32_t>& unlocks,
              const std::set<std::uint32_t>& purchases)
{
    saveData.unlocked.insert(unlocks.begin(), unlocks.end());
    for (const std::uint32_t id : purchases)
        saveData.GrantPurchase(id);
}

template <void (CampaignPostGameScreen::*Handler)(const OnlineStats::TaskResult&)>
OnlineStats::sCompletion Answer(CampaignPostGameScreen* screen)
{
    return {screen, [](void* self, const OnlineStats::TaskResult& answer) {
                (static_cast<CampaignPostGameScreen*>(self)->*Handler)(answer);
            }};
}

} // namespace

/// Stores the finished run in the profile: honour, best time and score, the rewards of the level and of the run.
/// The checkpoint save goes on every activation; the rest is stored once per results screen.
void CampaignPostGameScreen::CommitResult()
{
    params.snapshot.reset();
    ProfileSaveData saveData;
    if (committed || !params.levelId || !ReadPlayerSaveData(saveData))
        return;
    committed = true;
    saveData.AddHonour(EarnedHonour(saveData));
    saveData.RecordLevelResult(std::int32_t(params.playMode), params.levelId.value, result.completionTimeMs,
                               record.score);
    GrantLevelRewards(saveData);
    std::set<std::uint32_t> unlocked, granted;
    for (const cHashedString id : record.unlocked)
        unlocked.insert(id.value);
    for (const cHashedString id : record.grantedRewards)
        granted.insert(id.value);
    GrantIds(saveData, unlocked, granted);
    saveData.ClearQuickSave();
    ProfileManager& profiles = ProfileManager::Instance();
    profiles.SetSaveData(std::uint32_t(params.player.user), saveData, false);
    profiles.FlushPendingSaves(false);
}

/// The result's honour, and a star more for each that the score shown reaches beyond the stored best's and the
/// result's: the result counts from the score that the level had as it ended, which misses points that come in later
/// in that tick, as a seal's at the exit can.
std::int32_t CampaignPostGameScreen::EarnedHonour(const ProfileSaveData& saveData) const
{
    const CampaignManager::sLevel* level =
        CampaignManager::Exists() ? CampaignManager::Instance().FindLevel(params.levelId) : nullptr;
    if (!level)
        return result.honour;
    const std::int32_t counted = StoredGrade(*level, saveData) + std::max(result.honour, 0);
    return result.honour + std::max(level->GetGrade(record.score) - counted, 0);
}

void CampaignPostGameScreen::GrantLevelRewards(ProfileSaveData& saveData) const
{
    if (const CampaignManager::sCampaign* campaign = FindCampaign(params.campaign))
        for (const CampaignManager::sLevelRewards& entry : campaign->levels)
            if (entry.level == params.levelId)
                GrantIds(saveData, entry.unlocks, entry.purchases);
}

void CampaignPostGameScreen::OnRankingsReceived(const OnlineStats::TaskResult& answer)
{
    if (answer.code != OnlineStats::ResultCode::Success)
        return ShowFailure(answer);
    const auto& rankings = static_cast<const OnlineStats::GetRankingsTaskResult&>(answer);
    const bool one = rankings.rows && rankings.rows->size() == 1;
    UploadRankings(one ? &rankings.rows->front() : nullptr);
}

void CampaignPostGameScreen::UploadRankings(const OnlineStats::RankingEntry* own)
{
    if (upload != Upload::None || record.score <= 0)
        return;
    const auto mode = std::uint32_t(params.playMode);
    const auto user = std::uint32_t(params.player.user);
    OnlineStats::SetRankingsTaskDescription request;
    request.user = user;
    request.callback = Answer<&CampaignPostGameScreen::OnRankingsUploaded>(this);
    if (Leaderboards::HasBoard(params.levelId, mode))
        Leaderboards::MakeScoreWrite(request.writes.emplace_back(), user, params.levelId, mode, record.score);
    AddCampaignEntry(own, request.writes);
    if (request.writes.empty())
        return;
    upload = Upload::Running;
    host.CloseModalDialog();
    host.ShowBusyDialog(LocString::LocStringByHash(kUploadHeader), LocString::LocStringByHash(kUploadBody), {},
                        GetController());
    request.Submit();
}

/// The campaign board's total: each level's larger of this run and the best already on the player's entry.
void CampaignPostGameScreen::AddCampaignEntry(const OnlineStats::RankingEntry* own,
                                              std::vector<OnlineStats::RankingWrite>& writes) const
{
    const CampaignManager::sCampaign* campaign = FindCampaign(params.campaign);
    const auto mode = std::uint32_t(params.playMode);
    if (!campaign || !Leaderboards::HasBoard(Leaderboards::kOverallBoard, mode))
        return;
    OnlineStats::RankingWrite total;
    Leaderboards::MakeScoreWrite(total, std::uint32_t(params.player.user), Leaderboards::kOverallBoard, mode, 0);
    for (const CampaignManager::sLevelRewards& entry : campaign->levels)
    {
        const std::int32_t column = Leaderboards::GetColumn(entry.level, kNormalMode);
        std::int32_t value = entry.level == params.levelId ? record.score : 0;
        if (own)
            for (const OnlineStats::RankingDetail& detail : own->details)
                if (std::int32_t(detail.id) == column && detail.value >= value)
                    value = detail.value;
        total.score += value;
        if (column >= 1)
        {
            OnlineStats::StatValue& stat = total.stats.emplace_back();
            stat.id = std::uint32_t(column);
            stat.asInt32 = value;
        }
    }
    writes.push_back(std::move(total));
}

void CampaignPostGameScreen::OnRankingsUploaded(const OnlineStats::TaskResult& answer)
{
    if (host.IsModalDialogOpen())
        host.CloseModalDialog();
    if (answer.code == OnlineStats::ResultCode::Success)
    {
        upload = Upload::Done;
        return;
    }
    ShowFailure(answer);
}

void CampaignPostGameScreen::ShowFailure(const OnlineStats::TaskResult& answer)
{
    upload = Upload::None;
    constexpr auto kSilent = OnlineStats::ResultCode{5};
    if (answer.code == kSilent)
        return;
    const cHashedString body = answer.code == OnlineStats::ResultCode::NotAvailable ? kNotAvailableBody : kFailureBody;
    host.ShowOkDialog(LocString::LocStringByHash(kFailureHeader), LocString::LocStringByHash(body), GetController());
}
