#include "platform/gpu/Object.h"
#include "support/app/AppWalk.h"
#include "support/app/SmallWindow.h"

#include <gtest/gtest.h>

namespace
{

constexpr int kSettlingFrames = 120;
constexpr int kMeasuredFrames = 120;

/// How many GPU objects a second of frames makes, once what they show has settled.
std::uint64_t ObjectsMadeBySteadyFrames(WholeApp& app)
{
    app.Run(kSettlingFrames);
    const std::uint64_t before = Gpu::Object::GetCreatedCount();
    app.Run(kMeasuredFrames);
    return Gpu::Object::GetCreatedCount() - before;
}

TEST(WholeAppFrames, ASteadyMenuFrameAndASteadyPlayFrameCreateNoGpuObject)
{
    AppFolder folder(kSmallWindow);
    WholeApp app(folder);
    ASSERT_TRUE(AppWalk::ReachTheTitle(app));
    ASSERT_TRUE(AppWalk::OpenTheMainMenu(app));
    EXPECT_EQ(ObjectsMadeBySteadyFrames(app), 0u) << "in the main menu";

    ASSERT_TRUE(AppWalk::OpenTheLevelSelect(app));
    ASSERT_TRUE(AppWalk::ChooseTheLevel(app));
    ASSERT_TRUE(AppWalk::PassTheShopAndLoadout(app));
    // Past the opening cinematic, and back from the pause menu into play.
    ASSERT_TRUE(AppWalk::Pause(app));
    app.TapKey(Platform::KeyCode::Escape);
    ASSERT_TRUE(app.RunUntil([&] { return !app.IsActive("PauseDialog.dulo"); }, 120)) << app.DescribeScreens();
    EXPECT_EQ(ObjectsMadeBySteadyFrames(app), 0u) << "in play; " << app.DescribeScreens();
    EXPECT_EQ(app.App().GetState(), AppState::Playing);
}

} // namespace
