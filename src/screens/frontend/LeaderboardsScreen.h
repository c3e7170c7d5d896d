#pragma once

#include "profile/online/TaskTypes.h"
#include "ui/Form.h"
#include "ui/Widget.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Image.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/ScrollList.h"
#include "util/HashedString.h"
#include "util/LocString.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class cUIHost;
class ModalDialog;

/// The platform's leaderboards: the overall board and one for each level that has one, in normal and plus mode,
/// ranked among friends, around the user or globally. Ten rows a page out of blocks of up to a hundred, paged
/// locally; a new block is asked for only when a page leaves the one loaded.
class LeaderboardsScreen final : public UI::Form
{
public:
    static constexpr const char* kLayout = "LeaderboardsScreen.dulo";
    static constexpr std::int32_t kRows = 10;

    struct sBoardEntry
    {
        LocString name;
        OnlineStats::BoardName platformName{};
        cHashedString id; ///< None for the overall board, else the level's id.
    };

    struct sRankingEntry
    {
        OnlineStats::PlayerName name{};
        std::int32_t globalRank = 0;
        std::int64_t score = 0;
        std::int32_t position = 0;
        bool ownEntry = false;
    };

    /// A row of the list, bound for as long as one call touches it.
    class LeaderboardItem final : public UI::Item
    {
    public:
        bool Bind(const UI::Widget& list, std::uint32_t index);
        void Release();
        void SetEntry(const sRankingEntry& entry);

        UI::Label rank;
        UI::Label name;
        UI::Label rating;
        UI::Image selectImg;
    };

    explicit LeaderboardsScreen(cUIHost& host);
    /// Its reads go unanswered.
    ~LeaderboardsScreen() override;

    /// Before activation: whose rankings, which mode, and the board to show first (none for the overall board).
    void Prepare(std::int32_t forUser, std::uint32_t inMode, cHashedString boardId);

    void OnActivated() override;
    void OnDeactivated() override;
    void Update(float dt) override;
    bool OnRawInput(const Input::sInputEvent& event) override;

    const std::vector<sBoardEntry>& GetBoards() const { return boards; }
    std::uint32_t GetCurrentBoard() const { return currentBoard; }
    std::uint32_t GetRankingType() const { return rankingType; }
    bool IsRequestPending() const { return requestPending; }

private:
    void BindWidgets();
    void AddRows();
    void BuildBoardList(std::uint32_t forMode);
    sBoardEntry MakeBoard(const LocString& name, cHashedString id) const;
    void MakeCurrent(cHashedString boardId);
    void ShowBoardName() const;
    void RequestRankings(std::int32_t start, std::int32_t highlight, std::uint32_t row);
    static void OnRankingsAnswer(void* self, const OnlineStats::TaskResult& result);
    void OnRankingsReceived(const OnlineStats::GetRankingsTaskResult& result);
    void TakeBlock(const OnlineStats::GetRankingsTaskResult& result);
    void ShowError(cHashedString text) const;
    void ShowUnavailableNotice();
    void FillRows(std::uint32_t row) const;
    std::int32_t SelectedRow() const;
    void PageBy(std::int32_t direction, std::uint32_t row);
    /// Pages, and says whether that showed other rows or asked for them.
    bool PagedBy(std::int32_t direction, std::uint32_t row);
    void PageGlobal(std::int32_t newOffset, std::int32_t target, std::uint32_t row);
    void PageAroundUser(std::int32_t newOffset, std::int32_t target, std::uint32_t row);
    void SelectBoard(std::uint32_t index);
    void NextBoard();
    void PreviousBoard();
    void OnNextClicked();
    void OnPrevClicked();
    void OnPageClicked();
    void OnDifficultyClicked();
    void OnChangeClicked();
    void OnSelectionChanged(std::int32_t oldIndex, std::int32_t newIndex) const;
    void OnBusyDialogClosed();
    void OnRetryDialogClosed(std::int32_t result);
    void Close() const;
    bool CloseWithBackClick() const;
    void DetachRequests();

    cUIHost& host;
    std::unique_ptr<ModalDialog> retryDialog;
    UI::ScrollList scrollListLeaderboard;
    UI::Label labelLeaderboardName;
    UI::Label labelRankingType;
    UI::Label errorTxt;
    UI::Label totalTxt;
    UI::Button backBtn;
    UI::Button nextBtn;
    UI::Button prevBtn;
    UI::Button difficultyBtn;
    UI::Button changeBtn;
    UI::Button viewGamerBtn;
    UI::Button pageBtn;
    std::vector<sBoardEntry> boards;
    std::int32_t user = -1;
    std::uint32_t rankingType = 2;
    std::uint32_t mode = 0;
    std::uint32_t currentBoard = 0;
    std::uint32_t total = 0;
    std::int32_t blockFirstPosition = 0;
    std::uint32_t pageOffset = 0;
    std::int32_t highlightPosition = 0;
    std::uint32_t restoreRow = 0;
    std::vector<sRankingEntry> block;
    bool requestPending = false;
    bool requesting = false; ///< While the request is being handed over.
    bool noticeDue = false;  ///< An answer during the hand-over left the unavailable notice for the next update.
};

/// Shows the level's boards in that mode to the player of the event, or says that no one is signed in to the
/// platform, under the player's name.
void OpenLevelLeaderboards(cUIHost& host, const Input::sInputEvent& event, std::uint32_t mode, cHashedString level);
