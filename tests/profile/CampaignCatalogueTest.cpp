#include "profile/CampaignManager.h"
#include "support/LogCapture.h"
#include "support/TestFiles.h"
#include "util/LuaObject.h"

#include <gtest/gtest.h>

namespace
{

constexpr const char* kLevels = R"(
Worlds = {
    { name = "#world_docks", tags = { "default" }, menufgoptions = { "a", "b" } },
    { name = "#world_other", tags = { "other" } },
    { name = "#world_roofs", tags = { "default", "dlc" } },
}
Levels = {
    { id = "foundry", world = 0, level = 1, filename = "foundry", grades = { 100, "200", 300, 400 },
      score_bonus = { undetected = 5, nokill = 8 }, fadein = 0.5 },
    { id = "harbour", filename = "Harbour", grades = { 0, 0, 500 }, tags = { "dlc" } },
    { filename = "nameless" },
}
)";

constexpr const char* kCampaigns = R"(
Campaigns = {
    { name = "default", display_name = "#campaign_default", levels = {
        { level = "foundry", unlocks = { "dart", 7 }, purchases = { "noisemaker" } },
        { unlocks = { "lost" } },
        { level = "harbour", unlocks = { "rope" } },
    } },
}
)";

class CampaignCatalogue : public ::testing::Test
{
protected:
    CampaignCatalogue()
    {
        files.Write("levels.lua", kLevels);
        files.Write("campaigns.lua", kCampaigns);
        files.Write("levels/foundry/objectives.lua",
                    R"(Seals = { { name = "ghost", icon = "ghost" }, { name = "x" } })");
    }

    TestFiles files;
};

std::set<std::uint32_t> Ids(std::initializer_list<cHashedString> names)
{
    std::set<std::uint32_t> ids;
    for (const cHashedString name : names)
        ids.insert(name.value);
    return ids;
}

} // namespace

TEST_F(CampaignCatalogue, ReadsLevelsWithTheirSealsAndDefaults)
{
    const LogCapture log;
    const CampaignManager campaigns;
    ASSERT_EQ(campaigns.GetLevels().size(), 3u);
    const CampaignManager::sLevel* foundry = campaigns.FindLevel("foundry"_hash);
    ASSERT_NE(foundry, nullptr);
    EXPECT_EQ(foundry->grades, (std::array<std::int32_t, 3>{100, 200, 300}));
    EXPECT_EQ(foundry->scoreBonus, (std::array<std::uint32_t, 4>{5, 0, 0, 8}));
    EXPECT_EQ(foundry->fadeIn, 0.5f);
    EXPECT_EQ(foundry->fadeOut, 1.0f);
    ASSERT_EQ(foundry->seals.size(), 2u);
    EXPECT_EQ(foundry->seals[0].icon, "seals/ghost.tex");
    EXPECT_EQ(foundry->seals[1].icon, "seals/.tex");
    EXPECT_EQ(campaigns.GetLevels()[2].id, cHashedString()) << "kept without an id";

    EXPECT_EQ(campaigns.FindLevelByFilename("Harbour"), &campaigns.GetLevels()[1]);
    EXPECT_EQ(campaigns.FindLevelByFilename("harbour"), nullptr);

    const CampaignManager::sCampaign* campaign = campaigns.FindCampaign("default"_hash);
    ASSERT_NE(campaign, nullptr);
    ASSERT_EQ(campaign->levels.size(), 2u);
    EXPECT_EQ(campaign->levels[0].unlocks, Ids({"dart"_hash})) << "names only";
    EXPECT_EQ(log.Count("'campaigns.lua': levels entry 2 has no \"level\""), 1) << log.Text();
}

TEST_F(CampaignCatalogue, GradesCountTheThresholdsReached)
{
    CampaignManager::sLevel level;
    const struct
    {
        std::array<std::int32_t, 3> grades;
        std::int32_t score;
        std::int32_t grade;
        std::int32_t target;
    } cases[] = {
        {{100, 200, 300}, 50, 0, 100}, {{100, 200, 300}, 150, 1, 200}, {{100, 200, 300}, 300, 3, -1},
        {{0, 0, 0}, 50, 0, -1},        {{0, 0, 500}, 10, 2, 500},      {{0, 0, 500}, 500, 3, -1},
    };
    for (const auto& [grades, score, grade, target] : cases)
    {
        level.grades = grades;
        std::int32_t next = -1;
        EXPECT_EQ(level.GetGrade(score, &next), grade) << score;
        EXPECT_EQ(next, target) << score;
    }
}

TEST_F(CampaignCatalogue, EarlierLevelsOfTheCampaignGiveTheirRewards)
{
    const CampaignManager campaigns;
    const CampaignManager::sCampaign& campaign = *campaigns.FindCampaign("default"_hash);
    std::set<std::uint32_t> unlocks, purchases;
    EXPECT_TRUE(campaigns.GetUnlocksBefore(campaign, "foundry"_hash, unlocks, purchases));
    EXPECT_TRUE(unlocks.empty() && purchases.empty());
    EXPECT_TRUE(campaigns.GetUnlocksBefore(campaign, "harbour"_hash, unlocks, purchases));
    EXPECT_EQ(unlocks, Ids({"dart"_hash}));
    EXPECT_FALSE(campaigns.GetUnlocksBefore(campaign, "elsewhere"_hash, unlocks, purchases));
    EXPECT_EQ(unlocks, Ids({"dart"_hash, "rope"_hash}));
    EXPECT_EQ(purchases, Ids({"noisemaker"_hash}));
}

TEST_F(CampaignCatalogue, WorldsBelongToTheCampaignsTheyName)
{
    const CampaignManager campaigns;
    EXPECT_EQ(campaigns.CountWorldsWithTag("default"_hash), 2);
    EXPECT_EQ(campaigns.FindWorldWithTag("default"_hash, 1), &campaigns.GetWorlds()[2]);
    EXPECT_EQ(campaigns.FindWorldWithTag("default"_hash, 2), nullptr);
    EXPECT_EQ(campaigns.GetWorlds()[0].menuForegroundOptions, (std::vector<std::string>{"a", "b"}));

    std::vector<const CampaignManager::sLevel*> found;
    campaigns.CollectLevels(found, {}, {});
    EXPECT_EQ(found.size(), 3u);
    campaigns.CollectLevels(found, {"dlc"_hash}, {});
    EXPECT_EQ(found, (std::vector{&campaigns.GetLevels()[1]}));
    campaigns.CollectLevels(found, {}, {"dlc"_hash});
    EXPECT_EQ(found.size(), 2u);
}

TEST_F(CampaignCatalogue, APackageAddsAndTakesAwayItsOwn)
{
    CampaignManager campaigns;
    LuaObject package;
    ASSERT_TRUE(package.DoString(R"(Campaigns = { { name = "extra" } } Levels = { { id = "pier" } })"));
    campaigns.ReadCampaigns(package, {"pack"_hash});
    campaigns.ReadWorldsAndLevels(package, {"pack"_hash});
    ASSERT_NE(campaigns.FindLevel("pier"_hash), nullptr);
    EXPECT_TRUE(campaigns.FindCampaign("extra"_hash)->tags.Contains("pack"_hash));

    campaigns.RemoveContentWithTags({"pack"_hash, "dlc"_hash});
    EXPECT_EQ(campaigns.FindLevel("pier"_hash), nullptr);
    EXPECT_EQ(campaigns.FindCampaign("extra"_hash), nullptr);
    EXPECT_EQ(campaigns.GetLevels().size(), 2u) << "the harbour was tagged too";
    EXPECT_EQ(campaigns.GetWorlds().size(), 2u);
}

TEST_F(CampaignCatalogue, MissingOrBrokenFilesLeaveAnEmptyCatalogue)
{
    files.Write("levels.lua", "Levels = { { id = ");
    files.Write("campaigns.lua", "Campaigns = 4");
    const CampaignManager campaigns;
    EXPECT_TRUE(campaigns.GetLevels().empty());
    EXPECT_TRUE(campaigns.GetCampaigns().empty());
}
