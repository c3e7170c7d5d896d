#include "profile/CampaignManager.h"
#include "profile/StatTrackingManager.h"
#include "profile/UnlocksManager.h"
#include "profile/content/CommentaryManager.h"
#include "support/LogCapture.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

TEST(BadCatalogues, WrongTypesGiveDefaultsAndBrokenFilesNothing)
{
    const TestFiles files;
    files.Write("levels.lua",
                R"(Worlds = 7 Levels = { 5, "x", { id = {}, grades = "high", world = "far", fadein = {} } })");
    files.Write("campaigns.lua", R"(Campaigns = { { name = 3, levels = { 4, { level = "a", unlocks = "b" } } } })");
    files.Write(
        "unlockables.lua",
        R"(Unlockables = { Categories = "c", EquipSlots = { 1 }, Unlocks = { { id = "u", cost = "lots", loadout = 1 } } })");
    files.Write("tracking.lua",
                "tracking = { Trackables = { { id = 'a', total = 'many', schedule = { 'x', 2.5 } } } }");
    files.Write("commentary.lua",
                "Commentary = { Categories = { 1 }, Commentaries = { { id = 'c', world = {}, image = {} } }");

    const LogCapture log;
    const CampaignManager campaigns;
    const UnlocksManager unlocks;
    const cStatTrackingManager tracking;
    const CommentaryManager commentary;

    ASSERT_EQ(campaigns.GetLevels().size(), 3u);
    const CampaignManager::sLevel& odd = campaigns.GetLevels()[2];
    EXPECT_EQ(odd.grades, (std::array<std::int32_t, 3>{}));
    EXPECT_EQ(odd.world, 0);
    EXPECT_EQ(odd.fadeIn, 1.0f);
    EXPECT_TRUE(campaigns.GetWorlds().empty());
    ASSERT_EQ(campaigns.GetCampaigns().size(), 1u);
    ASSERT_EQ(campaigns.GetCampaigns()[0].levels.size(), 1u);
    EXPECT_TRUE(campaigns.GetCampaigns()[0].levels[0].unlocks.empty());

    ASSERT_NE(unlocks.FindUnlock("u"_hash), nullptr);
    EXPECT_EQ(unlocks.FindUnlock("u"_hash)->cost, 0);
    EXPECT_TRUE(unlocks.FindUnlock("u"_hash)->loadout);
    EXPECT_TRUE(unlocks.GetEquipSlots().empty());

    ASSERT_EQ(tracking.GetTrackables().size(), 1u);
    EXPECT_EQ(tracking.GetTrackables()[0].total, 0u);
    EXPECT_EQ(tracking.GetTrackables()[0].schedule, (std::set<std::int32_t>{2}));

    EXPECT_TRUE(commentary.GetCommentaries().empty()) << "the file does not run";
    EXPECT_FALSE(log.errors.empty());
}
