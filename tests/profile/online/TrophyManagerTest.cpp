#include "profile/online/TrophyManager.h"
#include "OnlineFixture.h"
#include "platform/services/StoreFiles.h"
#include "profile/ProfileSaveData.h"
#include "profile/StatTrackingManager.h"
#include "util/LuaLibRegistry.h"
#include "util/LuaObject.h"
#include "util/StartupOptions.h"

#include <gtest/gtest.h>

TEST(TrophyManager, ReadsNamedTrophiesAndAwardsTheFirstOfAnId)
{
    OnlineFixture online;
    online.files.Write("trophies.lua", R"(trophies = {
        { name = "ACH_FIRST" }, { name = "ACH_FIRST" }, { title = "unnamed" }, { name = ")" +
                                           std::string(70, 'L') + R"(" } })");
    TrophyManager trophies;
    trophies.Load();
    ASSERT_EQ(trophies.GetTrophies().size(), 3u);
    EXPECT_EQ(trophies.GetTrophies()[2].name, std::string(63, 'L'));
    EXPECT_EQ(trophies.GetTrophies()[2].id, cHashedString(std::string(63, 'L')));

    trophies.AwardTrophy(1, "ach_first"_hash);
    EXPECT_EQ(online.log.Count("TrophyManager::AwardTrophy -- awarding userID 1 an achievement 'UNK'!"), 1);
    EXPECT_TRUE(online.Stats().IsAchieved("ACH_FIRST"));
    // What is stored is read back by the next run.
    online.stats.reset();
    online.stats.emplace();
    EXPECT_TRUE(online.Stats().IsAchieved("ACH_FIRST"));
}

TEST(TrophyManager, AwardsLogOnlyWhenThereAreUserStats)
{
    OnlineFixture online;
    TrophyManager trophies;
    trophies.AwardTrophy(0, "missing"_hash);
    EXPECT_EQ(online.log.lines.size(), 1u);
    EXPECT_EQ(online.log.Count("TrophyManager::AwardTrophy -- could not find trophy 'UNK'"), 1);

    online.log.Clear();
    online.stats.reset();
    trophies.AwardTrophy(0, "missing"_hash);
    EXPECT_TRUE(online.log.lines.empty());
}

TEST(TrophyManager, TheListGetsNoneOfTheProgramsFunctions)
{
    OnlineFixture online;
    LuaLibRegistry luaLibraries;
    luaLibraries.Register({{"UnlockAll", [](const LuaObject&) { StartupOptions().unlockEverything = true; }}});
    online.files.Write("trophies.lua", R"(UnlockAll() trophies = { { name = "ACH" } })");
    TrophyManager trophies;
    trophies.Load();
    EXPECT_TRUE(trophies.GetTrophies().empty());
    EXPECT_FALSE(StartupOptions().unlockEverything);
}

TEST(TrophyManager, AStatCountedPastItsTotalAwardsItsTrophyOnce)
{
    OnlineFixture online;
    online.files.Write("trophies.lua", R"(trophies = { { name = "ACH_COUNT" } })");
    online.files.Write("tracking.lua", R"(tracking = { Trackables = {
        { id = "steps", cset = "stats", total = 2, trophy = "ach_count" } } })");
    TrophyManager trophies;
    trophies.Load();
    const cStatTrackingManager tracking;
    cStatTrackingManager::sCountCallbacks callbacks;
    callbacks.awardTrophy = [&](cHashedString trophy) { trophies.AwardTrophy(0, trophy); };

    ProfileSaveData saveData;
    for (int count = 0; count < 4; ++count)
        tracking.CountStat(saveData, "stats"_hash, "steps"_hash, callbacks);
    EXPECT_EQ(online.log.Count("an achievement 'UNK'!"), 1);
    const auto stored = Services::StoreFiles::Read("stats", "achievements.txt");
    ASSERT_TRUE(stored);
    EXPECT_EQ(std::string(stored->begin(), stored->end()), "ACH_COUNT\n");
}
