#include "screens/frontend/IntroScreen.h"
#include "screens/frontend/LoadingScreen.h"
#include "screens/frontend/ModalDialog.h"
#include "screens/frontend/TitleScreen.h"
#include "screens/frontend/flow/FlowStage.h"
#include "session/LevelEndRecord.h"
#include "sim/core/LevelStartParams.h"

#include <gtest/gtest.h>

namespace
{

using Input::EventKind;
using Input::KeyId;
using Platform::PadKey;

struct UIHostFlowTest : testing::Test
{
    cUIHost& Host() { return flow.Host(); }
    std::vector<std::string> ActiveLayouts()
    {
        std::vector<std::string> names;
        for (const UI::Screen* screen : Host().GetManager().GetActiveScreens())
            names.push_back(screen->GetDefinition().GetName());
        return names;
    }

    FlowStage flow;
};

TEST_F(UIHostFlowTest, TheTitleTwiceBuildsEachSetOnceAndShowsTheSameTitle)
{
    Host().ShowTitleScreen(false);
    const TitleScreen* title = Host().GetTitleScreen();
    const cLoadingScreen* loading = Host().GetLoadingScreen();
    const ModalDialog* dialog = Host().GetModalDialog();
    ASSERT_TRUE(title && loading && dialog);
    flow.Run(0.1f);
    Host().ShowTitleScreen(false);
    flow.Run(0.1f);
    EXPECT_EQ(Host().GetTitleScreen(), title);
    EXPECT_EQ(Host().GetLoadingScreen(), loading);
    EXPECT_EQ(Host().GetModalDialog(), dialog);
    EXPECT_TRUE(title->IsScreenActive());
    EXPECT_FALSE(loading->IsScreenActive());
}

TEST_F(UIHostFlowTest, TheLoadingScreenReplacesTheIntroAndTheFrontEnd)
{
    Host().ShowIntroScreen();
    Host().ShowTitleScreen(false);
    EXPECT_NE(Host().GetIntroScreen(), nullptr) << "the intro lives until the first load";
    Host().ShowLoadingScreen(nullptr, "", "", false);
    flow.Run(0.1f);
    EXPECT_EQ(Host().GetIntroScreen(), nullptr);
    EXPECT_EQ(Host().GetTitleScreen(), nullptr);
    EXPECT_EQ(ActiveLayouts(), std::vector<std::string>{"LoadingScreen.dulo"});
}

TEST_F(UIHostFlowTest, EachFormShownTakesTheControllerOfTheLastEvent)
{
    flow.stage.Key(EventKind::KeyPress, KeyId::Left);
    Host().ShowLoadingScreen(nullptr, "", "", false);
    EXPECT_EQ(Host().GetLoadingScreen()->GetController(), std::int32_t(Input::kKeyboardSlot));
    flow.stage.Pad(EventKind::PadPress, PadKey::Y);
    Host().ShowTitleScreen(false);
    EXPECT_EQ(Host().GetTitleScreen()->GetController(), 0);
}

TEST_F(UIHostFlowTest, AGameWithoutResultsGoesBackToTheTitleAsFromPlay)
{
    sLevelStartParams params;
    const sLevelEndRecord record{.endCode = 1};
    Host().ShowLoadingScreen(&params, "", "", false);
    Host().ShowPostGameScreen(params, record);
    flow.Run(0.1f);
    ASSERT_NE(Host().GetTitleScreen(), nullptr);
    EXPECT_TRUE(Host().GetTitleScreen()->IsReturnedFromPlay());
    EXPECT_EQ(Host().GetPostGameScreen(), nullptr);
    EXPECT_FALSE(Host().GetLoadingScreen()->IsScreenActive());
}

TEST_F(UIHostFlowTest, ASandboxLevelEndsOnItsResultsScreen)
{
    sLevelStartParams params;
    params.kind = GameKind::Sandbox;
    Host().ShowLoadingScreen(&params, "", "", false);
    Host().ShowPostGameScreen(params, sLevelEndRecord{.endCode = 1});
    flow.Run(0.1f);
    ASSERT_NE(Host().GetPostGameScreen(), nullptr);
    EXPECT_EQ(ActiveLayouts(), std::vector<std::string>{"PostGameScreen.dulo"});
    EXPECT_EQ(Host().GetPostGameScreen()->GetController(), Host().GetCurrentController());
}

TEST_F(UIHostFlowTest, ShuttingDownLeavesNoForm)
{
    Host().ShowIntroScreen();
    Host().ShowTitleScreen(false);
    Host().DestroyScreens();
    flow.Run(0.1f);
    EXPECT_EQ(Host().GetIntroScreen(), nullptr);
    EXPECT_EQ(Host().GetTitleScreen(), nullptr);
    EXPECT_EQ(Host().GetLoadingScreen(), nullptr);
    EXPECT_TRUE(Host().GetManager().GetActiveScreens().empty());
}

} // namespace
