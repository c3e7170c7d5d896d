#pragma once

#include "profile/CampaignManager.h"
#include "screens/campaign/hud/WidgetTween.h"
#include "screens/frontend/LevelSummary.h"
#include "screens/frontend/LevelSummaryWidget.h"
#include "session/LevelEndRecord.h"
#include "sim/core/LevelStartParams.h"
#include "sim/game/CampaignResult.h"
#include "ui/Form.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Grid.h"
#include "ui/widgets/Image.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/ScrollList.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class cUIHost;
class CreditsScreen;
class LevelSelectScreen;
class ModalDialog;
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
    static constexpr std::uint32_t kBuckCount = 9; ///< Three stars, three seals, three scrolls.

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

    void OnQuitConfirmed(std::int32_t answer);
    void OnLevelChosen(const char* levelName, const CampaignManager::sLevel* level, const cHashedString* campaign,
                       std::int32_t user, bool resume);

    void CommitResult();
    void OnRankingsReceived(const OnlineStats::TaskResult& result);
    void UploadRankings(const OnlineStats::RankingEntry* own);
    void OnRankingsUploaded(const OnlineStats::TaskResult& result);

    std::uint32_t GetStage() const { return stage; }
    Upload GetUploadState() const { return upload; }
    std::int32_t GetRunningTotal() const { return runningTotal; }
    std::uint32_t GetHonourShown() const { return honourShown; }
    const std::vector<std::uint32_t>& GetHonourList() const { return honourList; }
    bool IsSummaryShown() const { return summaryShown; }
    LevelSelectScreen& GetLevelSelect() const { return *levelSelect; }
    ModalDialog& GetQuitDialog() const { return *quitDialog; }
    const sSummaryRow& GetRow(std::size_t row) const { return rows[row]; }
    const Sim::cCampaignGameMode::CampaignResult& GetResult() const { return result; }

private:
    // Building.
    void BindAll();
    void BindRows();
    void BindBucks();
    void InstallCallbacks();

    // Acting.
    void ResetMixes() const;
    void RequestRankings();
    void OnNextPressed();
    void StartNextLevel();
    void OnCreditsFinished();
    void OnLevelSelectPressed(const Input::sInputEvent& event);
    void OnLeaderboardsPressed(const Input::sInputEvent& event);
    void OnQuitPressed(const Input::sInputEvent& event);
    void OnButtonFocused(UI::Button& button);
    void ShowButtonCaptions();

    // Input.
    bool OnFocusedPadPress(const Input::sInputEvent& event);
    bool OnUnfocusedKey(const Input::sInputEvent& event);
    void OnPointerRelease(const Input::sInputEvent& event);
    bool IsOverLeftArrow(Vect2 point) const;
    bool HasFocusedInstance() const;
    void Defocus();
    bool FocusWithSound(UI::Button& button) const;

    // Showing.
    void ResetCountUp();
    void ShowLevelInfo();
    void ShowRunningTotal();
    void BuildSummaryRows();
    void SetRow(sSummaryRow& row, std::int32_t amount, std::uint32_t icons, bool applies);
    void SetMultiplierRow(sSummaryRow& row, std::int32_t per, std::uint32_t icons);
    static void FillRowIcons(sSummaryRow& row, std::uint32_t count);
    void AdvanceStages(float dt);
    void EnterStage(std::uint32_t next, std::uint32_t left);
    bool ShowGoons(bool skipping);
    bool AddGoonCell(const sEnemyOutcome& enemy);
    bool ShowHonour(bool skipping);
    void BuildHonourList();
    void ToggleView();
    void TallyStep(std::size_t row);
    void TallyTotal();
    void ShowFailure(OnlineStats::TaskResult const& result);
    void AddCampaignEntry(const OnlineStats::RankingEntry* own, std::vector<OnlineStats::RankingWrite>& writes) const;
    void GrantLevelRewards(ProfileSaveData& saveData) const;
    std::int32_t EarnedHonour(const ProfileSaveData& saveData) const;

    cUIHost& host;
    sLevelStartParams params;
    sLevelEndRecord record;
    Sim::cCampaignGameMode::CampaignResult result;
    std::unique_ptr<LevelSelectScreen> levelSelect;
    std::unique_ptr<ModalDialog> quitDialog;
    std::unique_ptr<CreditsScreen> credits;
    UI::Button nextBtn;
    UI::Button levelSelectBtn;
    UI::Button leaderboardsBtn;
    UI::Button quitBtn;
    UI::Widget scoreGrp;
    UI::Label scoreTxt;
    UI::Label levelNameTxt;
    UI::Widget levelHonor;
    UI::Label honourCountTxt;
    LevelSummaryWidget levelInfo;
    UI::Widget tovakBucks;
    std::array<UI::Image, kBuckCount> bucks;
    UI::Grid goonGrid;
    UI::Widget summaryGrp;
    UI::Widget navArrows;
    UI::Widget arrowLeft;
    std::array<sSummaryRow, kRowCount> rows;
    WidgetTweenMap pops;
    LevelSummary summary;
    std::uint32_t stage = 0;
    float stageTimer = 0.0f;
    std::uint32_t goonsShown = 0;
    std::uint32_t honourShown = 0;
    std::vector<std::uint32_t> honourList; ///< Which "buck" pictures the count-up shows, in order.
    std::int32_t runningTotal = 0;         ///< Signed: a score below the bonus total starts it below 0.
    bool summaryShown = false;
    UI::Button* lastFocused = &nextBtn;
    bool offersNextLevel = false; ///< The next button's caption: play next once the honour is shown, else skip.
    bool captionsForKeyboard = true;
    bool committed = false;
    Upload upload = Upload::None;
};
