#include "session/AppFlow.h"
#include "session/LocalGame.h"
#include "sim/core/Simulation.h"
#include "support/app/AppWalk.h"
#include "support/app/WholeApp.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>

namespace
{

using Platform::KeyCode;
using Clock = std::chrono::steady_clock;

bool HasTicked(WholeApp& app)
{
    const LocalGame* game = app.App().GetGame();
    return app.App().GetState() == AppState::Playing && game && game->GetSimulation().GetTickCount() > 0;
}

/// The time of a step and of the last frame in it.
struct sTimes
{
    Clock::duration step{};
    Clock::duration lastFrame{};
};

/// Taps Enter until the screen takes it, as `taken` shows, and then frames until `done`; a screen ignores the keys
/// that come while it slides in. Adds the time from the tap that it took.
bool TapEnterUntil(WholeApp& app, const std::function<bool()>& taken, const std::function<bool()>& done, sTimes& times)
{
    for (int tap = 0; tap < 16; ++tap)
    {
        const Clock::time_point start = Clock::now();
        app.TapKey(KeyCode::Enter);
        if (!app.RunUntil(taken, 30))
            continue;
        for (int frame = 0; frame < WholeApp::kPatience && !done(); ++frame)
        {
            const Clock::time_point frameStart = Clock::now();
            if (!app.Frame())
                return false;
            times.lastFrame = Clock::now() - frameStart;
        }
        times.step += Clock::now() - start;
        return done();
    }
    return false;
}

/// The shop's done and the loadout's steps as the pad's A gives them, up to the loadout's last question, still open.
bool ReachTheLastQuestion(WholeApp& app)
{
    const auto asks = [&] { return app.IsActive("loadout.dulo") && app.IsActive("ModalDialog.dulo"); };
    for (int press = 0; press < 16 && !asks(); ++press)
    {
        if (app.IsActive("ModalDialog.dulo"))
            app.TapKey(KeyCode::Enter);
        else if (app.IsActive("shop.dulo") || app.IsActive("loadout.dulo"))
            app.TapPad(Platform::PadKey::A);
        app.RunUntil([&] { return asks() || app.IsActive("shop.dulo") || app.IsActive("loadout.dulo"); }, 120);
    }
    return asks();
}

/// Escape asks whether to skip the level's opening while it plays, and pauses once it is over.
testing::AssertionResult PauseAfterTheOpening(WholeApp& app)
{
    const auto answered = [&] { return app.IsActive("SkipMovieDialog.dulo") || app.IsActive("PauseDialog.dulo"); };
    for (int tap = 0; tap < 16 && !app.IsActive("PauseDialog.dulo"); ++tap)
    {
        app.TapKey(app.IsActive("SkipMovieDialog.dulo") ? KeyCode::Enter : KeyCode::Escape);
        app.RunUntil(answered, 30);
    }
    if (!app.IsActive("PauseDialog.dulo"))
        return testing::AssertionFailure() << "no pause; " << app.DescribeScreens();
    return testing::AssertionSuccess();
}

/// Back to the level select by the pause menu's quit.
testing::AssertionResult BackToTheLevelSelect(WholeApp& app)
{
    if (testing::AssertionResult paused = PauseAfterTheOpening(app); !paused)
        return paused;
    if (testing::AssertionResult quit = AppWalk::QuitToTheTitle(app); !quit)
        return quit;
    return AppWalk::OpenTheLevelSelect(app);
}

/// The whole program, from the level select's confirm to the frame of the foundry's first tick: the level select
/// closing, the loading screen, the level's load, the campaign screen with its HUD and the level's first drawing. The
/// loading screen's waits on itself are left out: the delay before its shop, the shop and the loadout, under which the
/// level goes on loading. The time until the loading screen shows is "to_loading_ms", the time from the loadout's last
/// yes "from_loadout_ms", each from the key that the screen took; "first_frame_ms" is the frame of the first tick, most
/// of it the first drawing of the level.
void Start(benchmark::State& state)
{
    const AppFolder folder;
    WholeApp app(folder);
    if (!AppWalk::ReachTheTitle(app) || !AppWalk::OpenTheMainMenu(app) || !AppWalk::OpenTheLevelSelect(app))
        return state.SkipWithError(("no level select: " + app.DescribeScreens()).c_str());
    Clock::duration toLoading{}, fromLoadout{}, firstFrame{};
    for ([[maybe_unused]] auto iteration : state)
    {
        sTimes head, tail;
        const auto selectGone = [&] { return !app.IsActive("levelselectscreen.dulo"); };
        const auto loading = [&] { return app.IsActive("LoadingScreen.dulo"); };
        if (!TapEnterUntil(app, selectGone, loading, head) || !ReachTheLastQuestion(app))
            return state.SkipWithError(("no loadout's question: " + app.DescribeScreens()).c_str());
        const auto answered = [&] { return !app.IsActive("ModalDialog.dulo"); };
        if (!TapEnterUntil(
                app, answered, [&] { return HasTicked(app); }, tail))
            return state.SkipWithError(("no first tick: " + app.DescribeScreens()).c_str());
        state.SetIterationTime(std::chrono::duration<double>(head.step + tail.step).count());
        toLoading += head.step;
        fromLoadout += tail.step;
        firstFrame += tail.lastFrame;
        if (const testing::AssertionResult back = BackToTheLevelSelect(app); !back)
            return state.SkipWithError(back.message());
    }
    using Milliseconds = std::chrono::duration<double, std::milli>;
    for (const auto& [name, time] : {std::pair{"to_loading_ms", toLoading}, std::pair{"from_loadout_ms", fromLoadout},
                                     std::pair{"first_frame_ms", firstFrame}})
        state.counters[name] = benchmark::Counter(Milliseconds(time).count(), benchmark::Counter::kAvgIterations);
}
BENCHMARK(Start)->Name("game/start")->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
