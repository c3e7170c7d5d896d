#include "support/app/AppWalk.h"
#include "support/app/SmallWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace
{

/// VANTOREL_LOOPS=N plays N loops instead: a heap profiler's live blocks after N and 2N loops show what grows.
int LoopCount()
{
    const char* loops = std::getenv("VANTOREL_LOOPS");
    return loops ? std::max(3, std::atoi(loops)) : 20;
}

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
    const int loops = LoopCount();
    constexpr int kWarmLoop = 2;
    // The C heap counts as in use the freed blocks that each thread keeps for reuse, a few of each small size: they
    // fill over the loops, by 75 to 90 KiB from the warm loop to the last, towards a bound. Without those caches the
    // figure stays within 2 KiB. A leak of 9 KiB a loop goes past this over 18 loops.
    constexpr std::size_t kHeapSlack = 160 * 1024;

    AppFolder folder(kSmallWindow);
    WholeApp app(folder);
    ASSERT_TRUE(AppWalk::ReachTheTitle(app));
    sAppFootprint warm;
    for (int loop = 1; loop <= loops; ++loop)
    {
        ASSERT_NO_FATAL_FAILURE(PlayALoop(app)) << "loop " << loop;
        // The log and the record of screens that the test keeps would grow too.
        app.Log().Clear();
        app.ForgetShown();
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
