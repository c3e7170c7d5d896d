#include "screens/frontend/LevelSummary.h"
#include "profile/CampaignManager.h"
#include "profile/ProfileSaveData.h"
#include "profile/UnlocksManager.h"
#include "session/LevelEndRecord.h"
#include "sim/core/Simulation.h"
#include "support/TestFiles.h"
#include "support/sim/ScriptedLevel.h"

#include <gtest/gtest.h>

namespace
{

/// A level of three thresholds, four seals and four scrolls, in the catalogues.
void WriteVault(TestFiles& files)
{
    files.Write("levels.lua", "Levels = { { id = 'vault', filename = 'vault', grades = { 1000, 2000, 3000 } },"
                              "           { id = 'plain', filename = 'plain' } }");
    files.Write("levels/vault/objectives.lua", "Seals = { { name = 's1', icon = 'a' }, { name = 's2', icon = 'b' },"
                                               "          { name = 's3', icon = 'c' }, { name = 's4', icon = 'd' } }");
    files.Write("unlockables.lua", "Unlockables = { Categories = { { id = 'scrolls' } }, Unlocks = {"
                                   "  { id = 'r1', category = 'scrolls', level = 'vault', image = 'one' },"
                                   "  { id = 'r2', category = 'scrolls', level = 'vault', image = 'two' },"
                                   "  { id = 'r3', category = 'scrolls', level = 'vault', image = 'three' },"
                                   "  { id = 'r4', category = 'scrolls', level = 'vault', image = 'four' } } }");
}

/// The vault, summarised.
class LevelSummaryTest : public testing::Test
{
protected:
    LevelSummaryTest()
    {
        WriteVault(files);
        campaigns.emplace();
        unlocks.emplace();
    }

    LevelSummary Build(const sLevelEndRecord* result = nullptr, cHashedString level = "vault"_hash) const
    {
        LevelSummary summary;
        LevelSummary::Build(nullptr, summary, saveData, 0, level, result);
        return summary;
    }

    static std::vector<bool> Achieved(const LevelSummary& summary)
    {
        std::vector<bool> achieved;
        for (const LevelSummary::sStar& star : summary.stars)
            achieved.push_back(star.achieved);
        return achieved;
    }

    TestFiles files;
    std::optional<CampaignManager> campaigns;
    std::optional<UnlocksManager> unlocks;
    ProfileSaveData saveData;
};

TEST_F(LevelSummaryTest, StarsFollowTheBestScoreOrTheResult)
{
    const LevelSummary never = Build();
    EXPECT_FALSE(never.completed);
    EXPECT_TRUE(never.hasGrades);
    EXPECT_EQ(never.bestScore, 0);
    EXPECT_EQ(never.honour, 0);
    EXPECT_EQ(Achieved(never), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(never.stars[2].targetScore, 3000);

    saveData.RecordLevelResult(0, "vault"_hash.value, 90000, 2500);
    const LevelSummary stored = Build();
    EXPECT_TRUE(stored.completed);
    EXPECT_EQ(stored.bestScore, 2500);
    EXPECT_EQ(Achieved(stored), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(stored.honour, 2);

    sLevelEndRecord result;
    result.score = 3100;
    EXPECT_EQ(Achieved(Build(&result)), (std::vector<bool>{true, true, true})) << "the result's score counts";
}

TEST_F(LevelSummaryTest, OnlyTheFirstThreeSealsAndScrollsAreSummed)
{
    saveData.seals["vault"_hash.value] = {"s2"_hash.value, "s4"_hash.value};
    saveData.unlocked = {"r1"_hash.value, "r4"_hash.value};
    const LevelSummary summary = Build();
    ASSERT_EQ(summary.seals.size(), 3u);
    EXPECT_EQ(summary.seals[0].image, "seals/a.tex");
    EXPECT_FALSE(summary.seals[0].earned);
    EXPECT_TRUE(summary.seals[1].earned);
    ASSERT_EQ(summary.scrolls.size(), 3u);
    EXPECT_TRUE(summary.scrolls[0].found);
    EXPECT_EQ(summary.scrolls[2].image, "three");
    EXPECT_EQ(summary.honour, 2) << "the fourth seal and scroll are not shown, and add nothing";
}

TEST_F(LevelSummaryTest, EverythingUnlockedEarnsTheFullHonour)
{
    saveData.everythingUnlocked = true;
    sLevelEndRecord result;
    result.score = 3000;
    const LevelSummary summary = Build(&result);
    EXPECT_EQ(summary.honour, LevelSummary::kFullHonour);
}

TEST_F(LevelSummaryTest, ALevelWithoutGradesHasNoStarsToEarn)
{
    sLevelEndRecord result;
    result.score = 5000;
    const LevelSummary plain = Build(&result, "plain"_hash);
    EXPECT_FALSE(plain.hasGrades);
    EXPECT_EQ(plain.honour, 0);
    EXPECT_EQ(Achieved(plain), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(plain.stars[0].targetScore, 0);

    const LevelSummary unknown = Build(&result, "nowhere"_hash);
    EXPECT_TRUE(unknown.stars.empty());
    EXPECT_EQ(unknown.bestScore, 0);
}

TEST(LevelSummaryInPlay, ASealHasFailedWhileItsObjectiveInPlayHasFailed)
{
    ScriptedLevel level(R"(
        item_type{ name = "hero", type = "player", physics = { fixed = true } }
        player{ type = "hero", at = { 0, 0 } }
        actions{ { Type = "spawnobjective", name = "s1", optional = true, active = true },
                 { Type = "spawnobjective", name = "s2", optional = true, active = true },
                 { Type = "updateobjective", name = "s2", action = "fail" },
                 { Type = "spawnobjective", name = "s3", optional = true, active = true },
                 { Type = "updateobjective", name = "s3", action = "complete" } })");
    level.Step(2);
    WriteVault(level.Files().Files());
    const CampaignManager campaigns;
    const UnlocksManager unlocks;
    ProfileSaveData saveData;
    saveData.seals["vault"_hash.value] = {"s2"_hash.value};
    LevelSummary summary;
    LevelSummary::Build(level.Simulation().GetObjectiveManager(), summary, saveData, 0, "vault"_hash, nullptr);
    ASSERT_EQ(summary.seals.size(), 3u);
    std::vector<bool> failed, earned;
    for (const LevelSummary::sSeal& seal : summary.seals)
    {
        failed.push_back(seal.failed);
        earned.push_back(seal.earned);
    }
    EXPECT_EQ(failed, (std::vector<bool>{false, true, false})) << "only the failed objective";
    EXPECT_EQ(earned, (std::vector<bool>{false, true, false})) << "earned goes by the save data alone";
    EXPECT_EQ(summary.honour, 1);
    LevelSummary::Build(nullptr, summary, saveData, 0, "vault"_hash, nullptr);
    for (const LevelSummary::sSeal& seal : summary.seals)
        EXPECT_FALSE(seal.failed) << "no seal fails without the objectives";
}

} // namespace
