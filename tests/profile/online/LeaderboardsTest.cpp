#include "profile/online/Leaderboards.h"
#include "OnlineFixture.h"
#include "util/LuaObject.h"

#include <gtest/gtest.h>

namespace
{

LuaObject Definitions(std::string_view entries)
{
    LuaObject lua;
    lua.DoString("Leaderboards = { Store = { " + std::string(entries) + " } }");
    return lua;
}

struct DefinitionsFixture : ::testing::Test
{
    DefinitionsFixture()
    {
        Leaderboards::Clear();
        Leaderboards::ReadDefinitions(Definitions(R"(
            { name = "foundry", normal = { column = 1, complete = "" } },
            { name = "foundry", normal = { column = 4, complete = "Foundry_Normal" }, plus = { complete = "Foundry_Plus" } },
            { name = "docks", plus = { column = 2, complete = "Docks_Plus", checkPoint1 = "Docks_One" } })"),
                                      {});
    }
    ~DefinitionsFixture() override { Leaderboards::Clear(); }
};

std::string Board(cHashedString id, std::uint32_t mode)
{
    return Leaderboards::GetBoardName(id, mode).data();
}

} // namespace

TEST_F(DefinitionsFixture, LookupsTakeTheFirstMatch)
{
    EXPECT_EQ(Board("foundry"_hash, 0), "Foundry_Normal");
    EXPECT_EQ(Leaderboards::GetColumn("foundry"_hash, 0), 1);
    EXPECT_EQ(Board("docks"_hash, 0), "");
    EXPECT_FALSE(Leaderboards::HasBoard("docks"_hash, 0));
    EXPECT_EQ(Leaderboards::GetColumn("docks"_hash, 0), 0);
    EXPECT_EQ(Board("docks"_hash, 1), "Docks_Plus");
    EXPECT_EQ(Leaderboards::GetDefinitions()[2].modes[1].checkPoint1, "Docks_One");
    EXPECT_EQ(Leaderboards::GetColumn("docks"_hash, 1), 2);
    EXPECT_EQ(Leaderboards::GetColumn(cHashedString{}, 0), 0);
}

TEST_F(DefinitionsFixture, APackagesDefinitionsChangeNoLookupAndLeaveWithIt)
{
    const auto before = Leaderboards::GetDefinitions().size();
    Leaderboards::ReadDefinitions(Definitions(R"({ name = "foundry", normal = { column = 9, complete = "Other" } })"),
                                  {"alpha"_hash});
    EXPECT_EQ(Board("foundry"_hash, 0), "Foundry_Normal");
    Leaderboards::RemoveTagged({"alpha"_hash});
    EXPECT_EQ(Leaderboards::GetDefinitions().size(), before);
    EXPECT_TRUE(Leaderboards::GetDefinitions().back().tags.empty());
}

TEST_F(DefinitionsFixture, ALongBoardNameIsCutWithALogLine)
{
    LogCapture log;
    Leaderboards::ReadDefinitions(
        Definitions("{ name = 'long', normal = { complete = '" + std::string(70, 'x') + "' } }"), {}, "package.lua");
    EXPECT_EQ(Board("long"_hash, 0), std::string(64, 'x'));
    EXPECT_EQ(log.Count("'package.lua' entry 1"), 1) << log.Text();
}

TEST_F(DefinitionsFixture, AScoreWriteWidensItsScore)
{
    OnlineStats::RankingWrite write;
    Leaderboards::MakeScoreWrite(write, 2, "foundry"_hash, 0, -5);
    EXPECT_EQ(static_cast<std::uint64_t>(write.score), 0xFFFFFFFFFFFFFFFBu);
    EXPECT_STREQ(write.board.data(), "Foundry_Normal");
    EXPECT_EQ(write.user, 2u);
    EXPECT_TRUE(write.stats.empty());
}

TEST_F(DefinitionsFixture, RequestsAskForWhatTheScreensShow)
{
    OnlineFixture online;
    online.SeedBoard("Foundry_Normal", 150, 3);
    Receiver receiver;
    Leaderboards::RequestPostGameRankings(1, 0, receiver.Callback());
    Leaderboards::RequestRankings(receiver.Callback(), 1, Leaderboards::GetBoardName("foundry"_hash, 0),
                                  OnlineStats::RequestType::Global, 20);
    for (int frame = 0; frame < 6; ++frame)
        online.Frame();

    ASSERT_EQ(receiver.answers.size(), 2u);
    // The overall board has no definition here: the read still goes, for an empty name.
    EXPECT_EQ(receiver.answers[0].code, OnlineStats::ResultCode::BoardNotFound);
    ASSERT_EQ(receiver.answers[1].rows.size(), 100u);
    EXPECT_EQ(receiver.answers[1].rows[0].globalRank, 20);
    EXPECT_EQ(receiver.answers[1].rows[0].details.size(), 1u);
}
