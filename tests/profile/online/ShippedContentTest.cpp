#include "OnlineFixture.h"
#include "profile/online/Leaderboards.h"
#include "profile/online/TrophyManager.h"
#include "support/Folders.h"
#include "util/FileSystem.h"
#include "util/LuaLibRegistry.h"

#include <gtest/gtest.h>

TEST(ShippedContent, NamesTheOverallBoardTheFoundrysBoardsAndTheTrophy)
{
    OnlineFixture online;
    Util::MountFS("/", BuiltDataFolder());
    const LuaLibRegistry luaLibraries;
    Leaderboards::Load();
    for (const std::uint32_t mode : {0u, 1u})
    {
        EXPECT_TRUE(Leaderboards::HasBoard(Leaderboards::kOverallBoard, mode));
        EXPECT_TRUE(Leaderboards::HasBoard("foundry"_hash, mode));
        EXPECT_EQ(Leaderboards::GetColumn("foundry"_hash, mode), 1);
    }
    Leaderboards::Clear();

    TrophyManager trophies;
    trophies.Load();
    ASSERT_EQ(trophies.GetTrophies().size(), 1u);
    EXPECT_EQ(trophies.GetTrophies()[0].id, "ghost_of_the_foundry"_hash);
    EXPECT_TRUE(online.log.errors.empty()) << online.log.Text();
}
