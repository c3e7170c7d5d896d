#include "screens/campaign/LevelSelectScreen.h"
#include "screens/frontend/menu/MenuStage.h"

#include <gtest/gtest.h>

namespace
{

TEST(MainMenuLevelSelect, TheCampaignOpensTheDefaultCampaignAndItsChoiceStartsTheLevel)
{
    MenuStage stage;
    stage.OpenMenu();
    stage.EnableStorage();
    stage.Click(stage.Menu(), "spBtn");
    LevelSelectScreen& select = stage.Menu().GetLevelSelect();
    ASSERT_TRUE(stage.IsActive(select));
    EXPECT_EQ(select.GetCampaign(), "default"_hash);
    ASSERT_EQ(select.GetSelector().GetSelectedEntry(), 0);

    stage.Click(select, "infoBar.selectBtn");
    EXPECT_FALSE(stage.IsActive(select));
    ASSERT_EQ(stage.app.asked, std::vector<TestAppFlow::Asked>{TestAppFlow::Asked::LevelStart});
    EXPECT_EQ(stage.app.levelStart->levelName, "foundry");
    EXPECT_EQ(stage.app.levelStart->campaign, "default"_hash);
    EXPECT_EQ(stage.app.levelStart->playMode, PlayMode::Normal);
}

} // namespace
