#include "profile/online/Leaderboards.h"
#include "platform/services/Board.h"
#include "platform/services/Store.h"
#include "platform/services/StoreFiles.h"
#include "platform/services/UserStats.h"
#include "profile/CampaignManager.h"
#include "profile/online/OnlineStatsManager.h"
#include "screens/frontend/LeaderboardsScreen.h"
#include "screens/frontend/pause/MenuStage.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/ScrollList.h"
#include "util/StringUtil.h"
#include "util/Utf8.h"

#include <gtest/gtest.h>

#include <optional>

namespace
{

using Input::EventKind;
using OnlineStats::RequestType;

constexpr const char* kBoards = R"(Leaderboards = { Store = {
    { name = "key_n1vc3gy", normal = { complete = "overall_normal" }, plus = { complete = "overall_plus" } },
    { name = "foundry", normal = { column = 1, complete = "foundry_normal" } } } })";

/// The leaderboards screen over a store of local boards, with the service that reads them.
class LeaderboardsTest : public testing::Test
{
protected:
    LeaderboardsTest()
    {
        menu.stage.files.Write("leaderboards.lua", kBoards);
        Services::OpenStore();
        Services::StoreFiles::Write("user", "friends.txt", "1002 Wren\n1008 Oda\n");
        stats.emplace();
        service.emplace();
        Leaderboards::Load();
        campaigns.emplace();
        menu.stage.host->MakeGlobalScreens();
    }
    ~LeaderboardsTest() override
    {
        service.reset();
        stats.reset();
        Services::CloseStore();
        Leaderboards::Clear();
    }

    /// `rows` users with scores from `rows * 10` down; the user holds rank `userRank`.
    static void Seed(std::string_view board, int rows, int userRank)
    {
        Services::cBoard file;
        for (int i = 0; i < rows; ++i)
        {
            const Services::UserId user =
                i + 1 == userRank ? Services::cUserStats::Instance().GetUserId() : 1000 + Services::UserId(i);
            file.Add({user, (rows - i) * 10, {}});
        }
        Services::StoreFiles::Write(Services::kBoardsService, Services::BoardFileName(board), file.Write());
    }
    LeaderboardsScreen& Screen() const { return *menu.stage.host->GetLeaderboardsScreen(); }
    void Open(cHashedString board = cHashedString(), std::uint32_t mode = 0)
    {
        Screen().Prepare(0, mode, board);
        menu.Open(Screen());
        Answer();
    }
    /// Frames until the service has answered.
    void Answer()
    {
        for (int frame = 0; frame < 6; ++frame)
        {
            service->Update();
            Services::RunCallbacks();
            menu.stage.Update();
        }
    }
    UI::WidgetInstance& Row(int index) const
    {
        return *static_cast<UI::DuloScrollList&>(FrontEndStage::Find(Screen(), "scrollListLeaderboard"))
                    .GetItems()[std::size_t(index)];
    }
    /// The rank shown in the row, or 0 for a hidden row.
    std::uint64_t RankAt(int index) const
    {
        UI::WidgetInstance& row = Row(index);
        if (!row.IsVisible())
            return 0;
        return std::stoull(std::wstring(Cell(index, "rank").GetText().c_str()));
    }
    UI::DuloLabel& Cell(int index, const char* name) const
    {
        for (const auto& child : *Row(index).GetChildren())
            if (child->GetName() == name)
                return static_cast<UI::DuloLabel&>(*child);
        throw std::runtime_error("no such cell");
    }
    std::vector<std::uint64_t> Ranks() const
    {
        std::vector<std::uint64_t> ranks;
        for (int i = 0; i < LeaderboardsScreen::kRows; ++i)
            ranks.push_back(RankAt(i));
        return ranks;
    }

    MenuStage menu;
    std::optional<Services::cUserStats> stats;
    std::optional<OnlineStats::OnlineStatsManager> service;
    std::optional<CampaignManager> campaigns;
};

TEST_F(LeaderboardsTest, FriendsFirstThenAroundTheUserThenGlobal)
{
    Seed("overall_normal", 250, 120);
    Open();
    EXPECT_EQ(Screen().GetRankingType(), std::uint32_t(RequestType::Friends));
    EXPECT_EQ(Ranks(), (std::vector<std::uint64_t>{3, 9, 120, 0, 0, 0, 0, 0, 0, 0}));

    menu.Click(Screen(), "changeBtn");
    Answer();
    EXPECT_EQ(Screen().GetRankingType(), std::uint32_t(RequestType::AroundUser));
    EXPECT_EQ(RankAt(0), 120u);

    menu.Click(Screen(), "changeBtn");
    Answer();
    EXPECT_EQ(Screen().GetRankingType(), std::uint32_t(RequestType::Global));
    EXPECT_EQ(RankAt(0), 1u);
    EXPECT_EQ(menu.Reference("leaderboards_global"), "");
}

TEST_F(LeaderboardsTest, TheUsersOwnRowIsYellowInEveryColumn)
{
    Seed("overall_normal", 250, 120);
    Open();
    for (const char* cell : {"rank", "name", "rating"})
    {
        EXPECT_EQ(Cell(2, cell).GetTextColour(), (Colour32{255, 255, 0, 255})) << cell;
        EXPECT_EQ(Cell(0, cell).GetTextColour(), (Colour32{255, 255, 255, 255})) << cell;
    }
}

TEST_F(LeaderboardsTest, AGlobalBlockPagesTenRowsWithoutAskingAndLeavingItAsks)
{
    Seed("overall_normal", 250, 120);
    Open();
    for (int change = 0; change < 2; ++change)
    {
        menu.Click(Screen(), "changeBtn");
        Answer();
    }
    for (int page = 1; page < 10; ++page)
    {
        menu.Click(Screen(), "nextBtn");
        ASSERT_FALSE(Screen().IsRequestPending()) << page;
        EXPECT_EQ(RankAt(0), std::uint64_t(page * 10 + 1));
    }
    // The service reads a global range from the rank that it is given, so the next block starts at rank 100; a page
    // back from it asks for the block 50 before and puts rank 90 in the first row.
    menu.Click(Screen(), "nextBtn");
    EXPECT_TRUE(Screen().IsRequestPending());
    Answer();
    EXPECT_EQ(RankAt(0), 100u);
    menu.Click(Screen(), "prevBtn");
    EXPECT_TRUE(Screen().IsRequestPending());
    Answer();
    EXPECT_EQ(RankAt(0), 90u);
}

TEST_F(LeaderboardsTest, ABoardOfTenNeverPages)
{
    Seed("overall_normal", 10, 4);
    Open();
    for (int change = 0; change < 2; ++change)
    {
        menu.Click(Screen(), "changeBtn");
        Answer();
    }
    menu.Click(Screen(), "nextBtn");
    EXPECT_FALSE(Screen().IsRequestPending());
    EXPECT_EQ(RankAt(0), 1u);
    menu.stage.Pad(EventKind::PadPress, Platform::PadKey::DpadDown);
    EXPECT_FALSE(Screen().IsRequestPending());
}

TEST_F(LeaderboardsTest, OpenedByAPadTheRowsHoldTheFocusAndTheDpadWalksThem)
{
    Seed("overall_normal", 250, 120);
    Screen().Prepare(0, 0, cHashedString());
    menu.Open(Screen(), 0);
    Answer();
    EXPECT_TRUE(FrontEndStage::IsFocused(Screen(), "scrollListLeaderboard"));
    const auto marked = [&](int row) { return Row(row).GetChildren()->at(1)->IsVisible(); };
    menu.stage.TapPad(Platform::PadKey::DpadDown);
    EXPECT_FALSE(marked(0));
    EXPECT_TRUE(marked(1));
    EXPECT_EQ(menu.Reference("leaderboards_pad"), "");
    menu.stage.TapPad(Platform::PadKey::DpadUp);
    EXPECT_TRUE(marked(0)) << "up from a row below the first moves the mark and pages nothing";
    EXPECT_FALSE(Screen().IsRequestPending());
}

TEST_F(LeaderboardsTest, TheCountOfABoardOfOneReadsRight)
{
    Seed("overall_normal", 1, 1);
    Open();
    EXPECT_EQ(Util::Narrow(static_cast<UI::DuloLabel&>(FrontEndStage::Find(Screen(), "totalTxt")).GetText().c_str()),
              "Entries: 1");
}

TEST_F(LeaderboardsTest, PlusOnALevelWithoutAPlusBoardFallsBackToTheOverallBoard)
{
    Seed("foundry_normal", 20, 5);
    Open("foundry"_hash);
    ASSERT_LT(Screen().GetCurrentBoard(), Screen().GetBoards().size());
    EXPECT_EQ(Screen().GetBoards()[Screen().GetCurrentBoard()].id, "foundry"_hash);
    menu.Click(Screen(), "difficultyBtn");
    Answer();
    EXPECT_EQ(Screen().GetCurrentBoard(), 0u);
    EXPECT_EQ(Screen().GetBoards().size(), 1u);
}

struct sUploadAnswers
{
    static void Take(void* self, const OnlineStats::TaskResult& result)
    {
        static_cast<sUploadAnswers*>(self)->codes.push_back(result.code);
    }
    std::vector<OnlineStats::ResultCode> codes;
};

/// No widget of the screen has the keyboard's focus, so its cancel closes the screen as the back button would.
TEST_F(LeaderboardsTest, TheKeyboardsCancelClosesTheScreenWithTheBackButtonsClick)
{
    Seed("overall_normal", 250, 120);
    Open();
    menu.stage.TakeSounds();
    menu.Release(Input::KeyId::Escape);
    EXPECT_FALSE(Screen().IsScreenActive());
    EXPECT_EQ(menu.stage.TakeSounds(), std::vector<std::string>{"tovak/GUI/buttonclick_back"});
}

TEST_F(LeaderboardsTest, AbortingTheWaitClosesTheScreenAndTheQueuedUploadStillLands)
{
    Seed("overall_normal", 250, 0);
    sUploadAnswers upload;
    OnlineStats::SetRankingsTaskDescription write;
    write.callback = {&upload, &sUploadAnswers::Take};
    write.writes.push_back({.board = {}, .score = 5000});
    OnlineStats::CopyText(write.writes.back().board, "overall_normal");
    // The download of the screen's read is under way when the upload is queued behind it.
    Screen().Prepare(0, 0, cHashedString());
    menu.Open(Screen());
    write.Submit();
    ASSERT_TRUE(Screen().IsRequestPending());
    menu.stage.TapKey(Input::KeyId::Escape);
    menu.stage.Update();
    EXPECT_FALSE(Screen().IsScreenActive());
    Answer();
    EXPECT_EQ(upload.codes, std::vector{OnlineStats::ResultCode::Success});
    Services::cBoard board;
    board.Read(*Services::StoreFiles::Read(Services::kBoardsService, Services::BoardFileName("overall_normal")));
    EXPECT_EQ(board.Rows().front().score, 5000);
}

TEST_F(LeaderboardsTest, ALongPlayerNameAndANegativeRankShowWithoutOverrun)
{
    const std::string longName(48, 'W');
    Services::StoreFiles::Write("user", "friends.txt", "1002 " + longName + "\n");
    service.reset();
    stats.reset();
    stats.emplace();
    service.emplace();
    Seed("overall_normal", 250, 120);
    Open();
    EXPECT_EQ(std::wstring(Cell(0, "name").GetText().c_str()), std::wstring(longName.begin(), longName.end()));

    UI::ScrollList list;
    ASSERT_TRUE(Screen().BindWidget(list, "scrollListLeaderboard"));
    LeaderboardsScreen::LeaderboardItem item;
    ASSERT_TRUE(item.Bind(list, 0));
    LeaderboardsScreen::sRankingEntry entry{.globalRank = -5, .score = -1};
    OnlineStats::CopyText(entry.name, std::string(60, 'N'));
    item.SetEntry(entry);
    item.Release();
    EXPECT_EQ(std::wstring(Cell(0, "rank").GetText().c_str()), L"4294967291");
    EXPECT_EQ(std::wstring(Cell(0, "rating").GetText().c_str()), L"4294967295");
    EXPECT_EQ(std::wstring(Cell(0, "name").GetText().c_str()), std::wstring(48, L'N'));
}

TEST_F(LeaderboardsTest, ABoardNameOfSixtyFourCharactersIsReadWhole)
{
    const std::string name(64, 'b');
    menu.stage.files.Write(
        "leaderboards.lua",
        Util::Format("Leaderboards = { Store = { { name = 'key_n1vc3gy', normal = { complete = '%s' } } } }",
                     name.c_str()));
    Leaderboards::Clear();
    Leaderboards::Load();
    Seed(name, 30, 2);
    Open();
    ASSERT_FALSE(Screen().GetBoards().empty());
    EXPECT_EQ(std::string(Screen().GetBoards()[0].platformName.data()), name);
    EXPECT_EQ(RankAt(0), 2u);
}

} // namespace
