#include "platform/services/StoreFiles.h"
#include "OnlineFixture.h"
#include "platform/services/Board.h"
#include "support/Corruption.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace
{

using namespace std::string_view_literals;

std::vector<std::uint8_t> GoodBoard()
{
    Services::cBoard board;
    for (int i = 0; i < 6; ++i)
        board.Add({static_cast<Services::UserId>(50 + i), 100 - i, std::vector<std::int32_t>(i, i)});
    return board.Write();
}

} // namespace

TEST(StoreFiles, BoardFilesSurviveTruncationAndMutation)
{
    ExpectSurvivesCorruption(GoodBoard(), [](std::span<const std::uint8_t> bytes) {
        Services::cBoard board;
        const bool read = board.Read(bytes);
        std::int64_t sum = 0;
        for (const Services::sBoardRow& row : board.Rows())
            for (const std::int32_t detail : row.details)
                sum += detail;
        return read && sum >= 0;
    });
}

TEST(StoreFiles, ADamagedBoardIsLoggedOnceAndNeverWrittenOver)
{
    OnlineFixture online;
    std::vector<std::uint8_t> damaged = GoodBoard();
    damaged.resize(damaged.size() - 3);
    Services::StoreFiles::Write(Services::kBoardsService, Services::BoardFileName("Torn"), damaged);

    Receiver receiver;
    OnlineStats::SetRankingsTaskDescription write;
    write.callback = receiver.Callback();
    write.writes = {MakeWrite("Torn", 1000)};
    write.Submit();
    MakeRead("Torn", OnlineStats::RequestType::Global, 1, 10, receiver.Callback()).Submit();
    for (int frame = 0; frame < 6; ++frame)
        online.Frame();

    ASSERT_EQ(receiver.answers.size(), 2u);
    EXPECT_EQ(receiver.answers[0].code, OnlineStats::ResultCode::NoMemoryOrRejected);
    EXPECT_EQ(receiver.answers[1].total, 0);
    EXPECT_EQ(online.log.Count("of 'Torn' is damaged"), 1) << online.log.Text();
    EXPECT_EQ(Services::StoreFiles::Read(Services::kBoardsService, Services::BoardFileName("Torn")), damaged);
}

TEST(StoreFiles, TheUserIdIsMadeOnceAndABadOneIsReplaced)
{
    OnlineFixture online;
    const Services::UserId first = online.Stats().GetUserId();
    EXPECT_NE(first, 0u);
    online.stats.reset();
    online.stats.emplace();
    EXPECT_EQ(online.Stats().GetUserId(), first);

    for (const std::string_view bad : {"", "0\n", "12ab", "99999999999999999999999"})
    {
        online.stats.reset();
        online.WriteStoreFile("user", "id.txt", bad);
        online.log.Clear();
        online.stats.emplace();
        EXPECT_NE(online.Stats().GetUserId(), 0u);
        EXPECT_EQ(online.log.Count("holds no user id"), 1) << bad;
    }
}

TEST(StoreFiles, FriendsAndAchievementsTakeOnlyWellFormedLines)
{
    OnlineFixture online;
    online.WriteStoreFile("user", "friends.txt", "12 Ann\r\nx Bob\n0 Zero\n13\n14 Cy\0d\n"sv);
    online.WriteStoreFile("stats", "achievements.txt", "ACH_A\r\n\n\nACH_B");
    online.stats.reset();
    online.stats.emplace();
    EXPECT_EQ(online.Stats().GetPersonaName(12), "Ann");
    EXPECT_EQ(online.Stats().GetPersonaName(13), "13");
    EXPECT_EQ(online.Stats().GetPersonaName(14), std::string("Cy\0d", 4));
    EXPECT_TRUE(online.Stats().IsAchieved("ACH_A"));
    EXPECT_TRUE(online.Stats().IsAchieved("ACH_B"));
}

TEST(StoreFiles, OpeningTheStoreRemovesWhatInterruptedWritesLeft)
{
    OnlineFixture online;
    online.WriteStoreFile("boards", "torn.board", "kept");
    Services::CloseStore();
    const std::filesystem::path boards = online.files.Root() / "store/boards";
    for (const char* name : {"torn.board.A1b2C3", "nested/id.txt.x9Y8z7", "notes.txt.backup"})
    {
        std::filesystem::create_directories((boards / name).parent_path());
        std::ofstream(boards / name) << "x";
    }
    ASSERT_TRUE(Services::OpenStore());
    EXPECT_FALSE(std::filesystem::exists(boards / "torn.board.A1b2C3"));
    EXPECT_FALSE(std::filesystem::exists(boards / "nested/id.txt.x9Y8z7"));
    EXPECT_TRUE(std::filesystem::exists(boards / "notes.txt.backup"));
    const std::string_view kept = "kept";
    EXPECT_EQ(Services::StoreFiles::Read("boards", "torn.board"), std::vector<std::uint8_t>(kept.begin(), kept.end()))
        << "the file itself stays";
}
