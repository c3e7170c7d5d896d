#include "sim/core/GameItem.h"
#include "sim/core/GameItemRegistry.h"
#include "sim/core/Simulation.h"
#include "support/app/AppWalk.h"
#include "support/app/InputStorm.h"
#include "support/app/SmallWindow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>

namespace
{

/// The sanitizer build plays the whole storm; the others a share of it, unless VANTOREL_STORM_FRAMES says.
#if defined(__SANITIZE_ADDRESS__)
constexpr unsigned long long kDefaultFrames = 20000;
#else
constexpr unsigned long long kDefaultFrames = 5000;
#endif

constexpr unsigned long long kFramesALeg = 2500;

unsigned long long FromEnvironment(const char* name, unsigned long long fallback)
{
    const char* text = std::getenv(name);
    char* end = nullptr;
    const unsigned long long value = text ? std::strtoull(text, &end, 10) : 0;
    return text && *text && *end == '\0' ? value : fallback;
}

bool IsEverythingSomewhere(WholeApp& app)
{
    const LocalGame* game = app.App().GetGame();
    if (!game)
        return true;
    for (const Sim::cGameItem* item : game->GetSimulation().GetRegistry().GetActiveItems())
        if (!std::isfinite(item->GetPosition().x) || !std::isfinite(item->GetPosition().y))
            return false;
    return true;
}

/// The level that the campaign's first entry starts, as the main menu asks for it.
sLevelStartParams TheFirstLevel(cApp& app)
{
    sLevelStartParams params;
    params.levelName = "foundry";
    params.campaign = "default"_hash;
    params.kind = GameKind::Campaign;
    params.player.Set("player1", app.GetPlayerCharacter(), 0);
    return params;
}

/// From wherever the storm left the program: its dialogs closed, and play, starting the first level if need be.
testing::AssertionResult ReachPlay(WholeApp& app)
{
    for (int attempt = 0; attempt < 40; ++attempt)
    {
        const AppState state = app.App().GetState();
        if (state == AppState::Playing && app.ActiveScreens().size() == 2 && app.IsActive("gamescreenoverlay.dulo"))
            return testing::AssertionSuccess();
        // A commentary picked up in play closes only through its OK, which Left reaches from More; Escape does not
        // close it, and the storm may have bound the jump key elsewhere.
        if (state == AppState::Playing && app.IsActive("CommentaryPopup.dulo"))
        {
            app.TapKey(Platform::KeyCode::Left);
            app.TapKey(Platform::KeyCode::Enter);
        }
        else if (state == AppState::Playing)
            app.TapKey(Platform::KeyCode::Escape);
        else if (state == AppState::LoadingLevel)
            AppWalk::PassTheShopAndLoadout(app);
        else if (state == AppState::FrontEnd)
            app.App().RequestLevelStart(TheFirstLevel(app.App()));
        app.Run(60);
    }
    return testing::AssertionFailure() << "no play after the storm; " << app.DescribeScreens();
}

TEST(WholeAppStorm, RandomKeysPadsAndPointerOverEveryScreenBreakNothingAndThePauseControlStillAnswers)
{
    const unsigned long long frames = FromEnvironment("VANTOREL_STORM_FRAMES", kDefaultFrames);
    const auto seed = static_cast<std::uint32_t>(FromEnvironment("VANTOREL_STORM_SEED", 30));
    std::printf("Storm of %llu frames, seed %u (VANTOREL_STORM_FRAMES, VANTOREL_STORM_SEED)\n", frames, seed);

    AppFolder folder(kSmallWindow);
    WholeApp app(folder);
    ASSERT_TRUE(AppWalk::ReachTheTitle(app));
    InputStorm storm(seed, kSmallWindowWidth, kSmallWindowHeight);
    int restarts = 0;
    std::set<std::string> seen;
    for (unsigned long long frame = 0; frame < frames; ++frame)
    {
        // Random keys seldom get past the shop, so every other leg of the storm starts in play.
        if (frame % kFramesALeg == 0 && frame / kFramesALeg % 2 == 1)
        {
            storm.ReleaseEverything(app);
            ASSERT_TRUE(ReachPlay(app)) << "frame " << frame << ", seed " << seed;
        }
        storm.Blow(app);
        if (!app.Frame())
        {
            // The main menu's exit ends the program: it starts again on the same folder.
            ++restarts;
            app.Restart();
        }
        ASSERT_TRUE(IsEverythingSomewhere(app)) << "frame " << frame << ", seed " << seed;
        seen.insert(app.Shown().begin(), app.Shown().end());
    }
    std::printf("Restarted %d times; screens seen:", restarts);
    for (const std::string& layout : seen)
        std::printf(" %s", layout.c_str());
    std::printf("\n");

    storm.ReleaseEverything(app);
    ASSERT_TRUE(ReachPlay(app)) << "seed " << seed;
    // Past any cinematic, the pause menu opens and closes from the keyboard, then opens from the pad.
    ASSERT_TRUE(AppWalk::Pause(app)) << "seed " << seed;
    app.TapKey(Platform::KeyCode::Escape);
    ASSERT_TRUE(app.RunUntil([&] { return !app.IsActive("PauseDialog.dulo"); }, 120)) << app.DescribeScreens();
    app.TapPad(Platform::PadKey::Start);
    EXPECT_TRUE(AppWalk::WaitFor(app, "PauseDialog.dulo", 120)) << "seed " << seed;
}

} // namespace
