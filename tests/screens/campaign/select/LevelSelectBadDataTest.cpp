#include "screens/campaign/select/SelectStage.h"

#include "screens/campaign/select/UnboundObjectivesList.h"
#include "ui/ScreenManager.h"

#include <gtest/gtest.h>

namespace
{

std::vector<std::string> Names(std::initializer_list<const char*> names)
{
    std::vector<std::string> events;
    for (const char* name : names)
        events.push_back(std::string("tovak/GUI/") + name);
    return events;
}

/// Every way to move the strip and choose from it.
void MoveEveryWay(SelectStage& stage)
{
    for (const Input::KeyId key :
         {Input::KeyId::Right, Input::KeyId::Left, Input::KeyId::PageDown, Input::KeyId::PageUp, Input::KeyId::Enter})
        stage.Tap(key);
    stage.menu.stage.Pointer(Input::EventKind::PointerPress, {0.5f, 0.4f});
    stage.menu.Pump();
}

struct sBadCatalogue
{
    const char* what;
    const char* catalogue;
    std::size_t entries;
    std::size_t worlds;
    const char* logged; ///< Part of a line that the screen logs, or null.
};

class LevelSelectBadData : public ::testing::TestWithParam<sBadCatalogue>
{
};

TEST_P(LevelSelectBadData, LeavesTheScreenWorking)
{
    SelectStage stage;
    stage.AddCatalogue(GetParam().catalogue);
    stage.Complete("l1");
    stage.Open("bad"_hash);
    ASSERT_EQ(stage.screen->GetCampaign(), "bad"_hash);
    EXPECT_EQ(stage.screen->GetEntries().size(), GetParam().entries);
    EXPECT_EQ(stage.screen->GetSelector().GetWorlds().size(), GetParam().worlds);
    if (GetParam().logged)
    {
        EXPECT_EQ(stage.menu.stage.log.Count(GetParam().logged), 1) << stage.menu.stage.log.Text();
    }
    MoveEveryWay(stage);
    stage.menu.stage.Draw();
    const std::int32_t selected = stage.screen->GetSelector().GetSelectedEntry();
    EXPECT_TRUE(selected == -1 || std::size_t(selected) < stage.screen->GetEntries().size());
}

INSTANTIATE_TEST_SUITE_P(Catalogues, LevelSelectBadData,
                         ::testing::Values(sBadCatalogue{"a missing and a duplicate level", R"(
Worlds = { { name = "#world_city", tags = { "bad" } } }
Levels = { { id = "l1", filename = "l1" } }
Campaigns = { { name = "bad", levels = { { level = "ghost" }, { level = "l1" }, { level = "l1" }, {} } } })",
                                                         2, 1, nullptr},
                                           sBadCatalogue{"a level whose world is not listed", R"(
Worlds = { { name = "#world_city", tags = { "bad" } } }
Levels = { { id = "l1", filename = "l1" }, { id = "far", filename = "far", world = 4 } }
Campaigns = { { name = "bad", levels = { { level = "l1" }, { level = "far" } } } })",
                                                         2, 1, "names world 4"},
                                           sBadCatalogue{"a campaign without worlds", R"(
Levels = { { id = "l1", filename = "l1" } }
Campaigns = { { name = "bad", levels = { { level = "l1" } } } })",
                                                         1, 0, "names world 0"},
                                           sBadCatalogue{"an empty first world", R"(
Worlds = { { name = "#world_city", tags = { "bad" } }, { name = "#world_city", tags = { "bad" } } }
Levels = { { id = "l1", filename = "l1" }, { id = "second", filename = "second", world = 1 } }
Campaigns = { { name = "bad", levels = { { level = "second" } } } })",
                                                         1, 2, nullptr}),
                         [](const auto& info) {
                             std::string name = info.param.what;
                             std::erase(name, ' ');
                             return name;
                         });

TEST(LevelSelectEmpty, AnEmptyWorldSelectsNothingAndNothingStarts)
{
    SelectStage stage;
    stage.AddCatalogue(R"(
Worlds = { { name = "#world_city", tags = { "gap" } }, { name = "#world_city", tags = { "gap" } } }
Levels = { { id = "l1", filename = "l1" }, { id = "late", filename = "late", world = 1 } }
Campaigns = { { name = "gap", levels = { { level = "late" } } } })");
    stage.Open("gap"_hash);
    const LevelSelector& selector = stage.screen->GetSelector();
    ASSERT_EQ(selector.GetWorlds().size(), 2u);
    EXPECT_EQ(selector.GetSelectedEntry(), 0) << "the only level's world is current";
    stage.Tap(Input::KeyId::PageUp);
    EXPECT_EQ(selector.GetCurrentWorldIndex(), 0);
    EXPECT_EQ(selector.GetSelectedItem(), -1);
    EXPECT_EQ(selector.GetSelectedEntry(), -1);
    EXPECT_FALSE(stage.Find("infoBar.infoBox").IsVisible());
    stage.Click("infoBar.selectBtn");
    EXPECT_TRUE(stage.starts.empty());
    stage.Sounds();
    stage.Tap(Input::KeyId::Right);
    EXPECT_EQ(stage.Sounds(), Names({"navigate"})) << "moving right goes on to the next world";
    EXPECT_EQ(selector.GetSelectedEntry(), 0);
}

TEST(LevelSelectEmpty, WithoutTheDefaultCampaignTheScreenIsEmptyAndMovesFail)
{
    SelectStage stage;
    stage.menu.campaigns->RemoveContentWithTags({"default"_hash});
    stage.Open("nowhere"_hash);
    EXPECT_EQ(stage.menu.stage.log.Count("no campaign"), 1) << stage.menu.stage.log.Text();
    EXPECT_TRUE(stage.screen->GetEntries().empty());
    stage.Tap(Input::KeyId::PageDown);
    stage.Tap(Input::KeyId::Right);
    EXPECT_EQ(stage.Sounds(), Names({"navigate_fail", "navigate_fail"}));
    stage.Click("infoBar.selectBtn");
    EXPECT_TRUE(stage.starts.empty());
    EXPECT_FALSE(stage.Find("infoBar.infoBox").IsVisible());
}

TEST(LevelSelectEmpty, AnUnknownCampaignFallsBackToTheDefault)
{
    SelectStage stage;
    stage.Open("nowhere"_hash);
    EXPECT_EQ(stage.screen->GetCampaign(), "default"_hash);
    EXPECT_EQ(stage.screen->GetEntries().size(), stage.menu.campaigns->FindCampaign("default"_hash)->levels.size());
}

/// Every element missing: the screens must still run, and touch nothing that is not there.
TEST(LevelSelectEmpty, ALayoutWithoutElementsDoesNothing)
{
    SelectStage stage(FrontEndStage::Data::None);
    stage.AddCatalogue(SelectStage::kTrial);
    stage.Open("trial"_hash);
    MoveEveryWay(stage);
    stage.menu.stage.Draw();
    EXPECT_TRUE(stage.starts.empty());

    ExpectAnObjectivesListWithNoRows(*stage.screen);
}

} // namespace
