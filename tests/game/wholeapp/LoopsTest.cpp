#include "support/app/AppWalk.h"
#include "support/app/SmallWindow.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace
{

/// Main menu, level select, the shop and the loadout, a while of play, pause, and quit to the title.
void PlayALoop(WholeApp& app)
{
    ASSERT_TRUE(AppWalk::OpenTheMainMenu(app));
    ASSERT_TRUE(AppWalk::OpenTheLevelSelect(app));
    ASSERT_TRUE(AppWalk::ChooseTheLevel(app));
    ASSERT_TRUE(AppWalk::PassTheShopAndLoadout(app));
    app.Run(60);
    ASSERT_TRUE(AppWalk::Pause(app));
    ASSERT_TRUE(AppWalk::QuitToTheTitle(app));
    // Until the last click of the menus has been heard: a voice ends when the device has played it, and a texture
    // that was let go of lasts two frames more.
    app.Run(180);
}

TEST(WholeAppLoops, TwentyLoopsFromTheTitleThroughALevelAndBackLeaveNothingBehind)
{
    constexpr int kLoops = 20;
    constexpr int kWarmLoop = 2;
    // The heap's in-use bytes move by tens of kilobytes from loop to loop, up and down: the scripts' garbage waits for
    // its collector and the driver keeps what it compiled. A leak of 15 KiB a loop would pass this over 18 loops.
    constexpr std::size_t kHeapSlack = 256 * 1024;

    AppFolder folder(kSmallWindow);
    WholeApp app(folder);
    ASSERT_TRUE(AppWalk::ReachTheTitle(app));
    std::vector<std::string> errors;
    sAppFootprint warm;
    for (int loop = 1; loop <= kLoops; ++loop)
    {
        ASSERT_NO_FATAL_FAILURE(PlayALoop(app)) << "loop " << loop;
        // The log that the test keeps would grow too.
        errors.insert(errors.end(), app.Log().errors.begin(), app.Log().errors.end());
        app.Log().Clear();
        const sAppFootprint now = app.Footprint();
        std::printf("After loop %d: %s\n", loop, now.Describe().c_str());
        if (loop == kWarmLoop)
            warm = now;
    }

    const sAppFootprint last = app.Footprint();
    EXPECT_LE(last.gpuObjects, warm.gpuObjects);
    EXPECT_LE(last.voices, warm.voices);
    EXPECT_LE(last.soundEvents, warm.soundEvents);
    EXPECT_LE(last.screens, warm.screens);
    EXPECT_LE(last.widgetInstances, warm.widgetInstances);
    EXPECT_LE(last.textures, warm.textures);
    EXPECT_LE(last.canims, warm.canims);
    EXPECT_LE(last.heapBytes, warm.heapBytes + kHeapSlack);
}

} // namespace
