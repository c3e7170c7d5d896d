#pragma once

#include "screens/campaign/hud/WidgetTween.h"
#include "session/LevelEndRecord.h"
#include "sim/core/LevelStartParams.h"
#include "sim/game/CampaignResult.h"
#include "ui/Form.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Grid.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/ScrollList.h"

#include <array>
#include <cstdint>
#include <memory>

class cUIHost;
class CreditsScreen;
struct ProfileSaveData;
namespace OnlineStats
{
struct TaskResult;
struct RankingEntry;
struct RankingWrite;
} // namespace OnlineStats

/// The results of a campaign level: the enemies one by one, the score rows, the total, then the next level or the
/// way back to the title. Its activation stores the result in the profile and brings the boards up to date.
class CampaignPostGameScreen final : public UI::Form
{
public:
    static constexpr const char* kLayout = "CampaignPostGameScreen.dulo";
    static constexpr std::size_t kRowCount = 5;

    enum class Upload : std::uint32_t
    {
        None = 0,
        Running = 1,
        Done = 2,
    };

    /// One line of the score summary.
    struct sSummaryRow
    {
        std::uint32_t count = 0; ///< How many icons.
        std::int32_t amount = 0;
        bool applies = false;
        UI::ScrollList stateList;
        UI::Label bonusPer;
        UI::Label bonusAmount;
        UI::Widget bonusStrikeout;
    };

    CampaignPostGameScreen(const sLevelStartParams& params, cUIHost& host, const sLevelEndRecord& record);
    ~CampaignPostGameScreen() override;

    void OnActivated() override;
    void OnDeactivated() override;
    void Update(float dt) override;
    bool OnRawInput(const Input::sInputEvent& event) override;

    void CommitResult();
    void OnRankingsReceived(const OnlineStats::TaskResult& result);
    void UploadRankings(const OnlineStats::RankingEntry* own);
    void OnRankingsUploaded(const OnlineStats::TaskResult& result);

    std::uint32_t GetStage() const { return stage; }
    Upload GetUploadState() const { return upload; }
    std::int32_t GetRunningTotal() const { return runningTotal; }
    const sSummaryRow& GetRow(std::size_t row) const { return rows[row]; }
    const Sim::cCampaignGameMode::CampaignResult& GetResult() const { return result; }

private:
    void BindAll();
    void OnNextPressed();
    void StartNextLevel();
    void OnCreditsFinished();
    void ShowLevelInfo();
    void ShowRunningTotal();
    void BuildSummaryRows();
    void SetRow(sSummaryRow& row, std::int32_t amount, std::uint32_t icons, bool applies);
    void SetMultiplierRow(sSummaryRow& row, std::int32_t per, std::uint32_t icons);
    static void FillRowIcons(sSummaryRow& row, std::uint32_t count);
    void AdvanceStages(float dt);
    void EnterStage(std::uint32_t next, std::uint32_t left);
    bool ShowGoons(bool skipping);
    void TallyStep(std::size_t row);
    void TallyTotal();
    void ShowFailure(OnlineStats::TaskResult const& result);
    void AddCampaignEntry(const OnlineStats::RankingEntry* own, std::vector<OnlineStats::RankingWrite>& writes) const;
    void GrantLevelRewards(ProfileSaveData& saveData) const;

    cUIHost& host;
    sLevelStartParams params;
    sLevelEndRecord record;
    Sim::cCampaignGameMode::CampaignResult result;
    std::unique_ptr<CreditsScreen> credits;
    UI::Button nextBtn;
    UI::Button quitBtn;
    UI::Widget scoreGrp;
    UI::Label scoreTxt;
    UI::Label levelNameTxt;
    UI::Grid goonGrid;
    UI::Widget summaryGrp;
    UI::Widget navArrows;
    std::array<sSummaryRow, kRowCount> rows;
    WidgetTweenMap pops;
    std::uint32_t stage = 0;
    float stageTimer = 0.0f;
    std::uint32_t goonsShown = 0;
    std::int32_t runningTotal = 0; ///< Signed: a score below the bonus total starts it below 0.
    bool summaryShown = false;
    bool committed = false;
    Upload upload = Upload::None;
};
