#pragma once

#include "platform/services/Board.h"
#include "platform/services/Store.h"
#include "platform/services/StoreFiles.h"
#include "platform/services/UserStats.h"
#include "profile/CampaignManager.h"
#include "profile/ProfileManager.h"
#include "profile/online/Leaderboards.h"
#include "profile/online/OnlineStatsManager.h"
#include "screens/campaign/CampaignPostGameScreen.h"
#include "screens/frontend/FrontEndStage.h"
#include "support/screens/TestAppFlow.h"

#include <memory>
#include <optional>
#include <string_view>

/// The front end's stage with the application's stand-in; the files that a test writes stand before the game's.
/// (The campaign program has a menu stage of its own, which this must not be mistaken for.)
struct ResultsMenu
{
    explicit ResultsMenu(FrontEndStage::Data data = FrontEndStage::Data::Game);

    /// Shows the form, driven by the keyboard, and lets the manager take it in.
    void Open(UI::Form& form, std::int32_t controller = std::int32_t(Input::kKeyboardSlot));
    /// A left click at the centre of the form's widget.
    void Click(const UI::Form& form, const char* path);
    void Release(Input::KeyId key);

    FrontEndStage stage;
    TestAppFlow app;
};

/// The results screen of a small campaign of three levels, over a profile and a store of local boards. L1 has board
/// column 1, L2 column 2 (3 and 4 in new game plus), L3 no board.
class ResultsStage
{
public:
    /// The small campaign above, or the game's own levels, campaigns and boards.
    enum class Catalogues
    {
        Trial,
        Shipped,
    };

    explicit ResultsStage(FrontEndStage::Data data = FrontEndStage::Data::Game,
                          Catalogues catalogues = Catalogues::Trial);
    ~ResultsStage();

    /// A record of L1 ended with this score and result.
    static sLevelEndRecord Record(std::int32_t score, Sim::cCampaignGameMode::CampaignResult result = {});
    static sLevelStartParams Params(const char* level = "l1", PlayMode mode = PlayMode::Normal);
    static std::vector<std::uint8_t> Bytes(Sim::cCampaignGameMode::CampaignResult result);
    /// Three unseen, two distracted and one alarm raised, without kills: the 700 that L1's bonuses make of them.
    static Sim::cCampaignGameMode::CampaignResult ExampleResult();

    CampaignPostGameScreen& Make(const sLevelStartParams& params, const sLevelEndRecord& record);
    void Open();
    /// Frames until the boards have answered.
    void Answer();
    /// The board's row of the local player; none when it has none.
    std::optional<Services::sBoardRow> OwnRow(std::string_view board) const;
    void Seed(std::string_view board, std::int32_t score, std::vector<std::int32_t> details) const;
    ProfileSaveData Save() const;

    ResultsMenu menu;
    std::optional<Services::cUserStats> stats;
    std::optional<OnlineStats::OnlineStatsManager> service;
    std::optional<ProfileManager> profiles;
    std::optional<CampaignManager> campaigns;
    std::unique_ptr<CampaignPostGameScreen> screen;
};
