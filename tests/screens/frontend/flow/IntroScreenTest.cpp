#include "screens/frontend/IntroScreen.h"
#include "screens/frontend/TitleScreen.h"
#include "screens/frontend/flow/FlowStage.h"

#include <gtest/gtest.h>

namespace
{

using Input::EventKind;
using Input::KeyId;

struct IntroScreenTest : testing::Test
{
    IntroScreenTest()
    {
        flow.app.state = AppState::Boot;
        flow.Host().ShowIntroScreen();
        flow.Run(0.1f);
    }

    cIntroScreen& Intro() { return *flow.Host().GetIntroScreen(); }
    bool IsLoadingShown() { return FrontEndStage::Find(Intro(), "groupLoading").IsVisible(); }
    bool IsTitleShown() { return flow.Host().GetTitleScreen() && flow.Host().GetTitleScreen()->IsScreenActive(); }

    FlowStage flow;
};

TEST_F(IntroScreenTest, AReleasedSkipWhileTheBootIsHeldBackShowsTheLoadingMarkUntilTheBootIsDone)
{
    for (const KeyId key : {KeyId::Enter, KeyId::Escape})
    {
        SCOPED_TRACE(int(key));
        flow.app.state = AppState::Boot;
        flow.Host().GetManager().DeactivateAll();
        flow.Host().ShowIntroScreen();
        flow.Run(0.5f);
        ASSERT_EQ(Intro().GetPhase(), cIntroScreen::Phase::Movie) << flow.stage.log.Text();
        EXPECT_FALSE(IsLoadingShown());

        flow.stage.Key(EventKind::KeyPress, key);
        flow.Run(0.1f);
        EXPECT_EQ(Intro().GetPhase(), cIntroScreen::Phase::Movie) << "a press alone skips nothing";
        flow.stage.Key(EventKind::KeyRelease, key);
        flow.Run(1.0f);
        EXPECT_EQ(Intro().GetPhase(), cIntroScreen::Phase::WaitingForBoot);
        EXPECT_TRUE(IsLoadingShown());
        EXPECT_TRUE(Intro().IsScreenActive());
        EXPECT_FALSE(IsTitleShown());

        flow.app.state = AppState::FrontEnd;
        flow.Run(FrontEndStage::kFrameTime);
        EXPECT_TRUE(IsTitleShown());
        EXPECT_FALSE(Intro().IsScreenActive());
        EXPECT_FALSE(flow.Host().GetTitleScreen()->IsReturnedFromPlay());
    }
}

TEST_F(IntroScreenTest, TheTitleFollowsTheMovieOnceTheBootHasFinished)
{
    flow.app.state = AppState::FrontEnd;
    flow.Run(2.0f);
    EXPECT_TRUE(Intro().IsScreenActive()) << "the movie plays on";
    flow.Run(4.0f);
    EXPECT_TRUE(IsTitleShown());
    EXPECT_FALSE(IsLoadingShown());
}

TEST_F(IntroScreenTest, LooksAsItShould)
{
    flow.Run(1.4f);
    EXPECT_EQ(MismatchFromReference(flow.stage.Draw(), "screens/frontend/flow", "intro_movie"), "");
    flow.stage.TapKey(KeyId::Enter);
    flow.Run(0.5f);
    EXPECT_EQ(MismatchFromReference(flow.stage.Draw(0.0f), "screens/frontend/flow", "intro_waiting"), "");
}

} // namespace
