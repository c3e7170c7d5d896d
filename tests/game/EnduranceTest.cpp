#include "game/Playthrough.h"
#include "platform/audio/EventSystem.h"
#include "platform/gpu/Object.h"
#include "sim/core/GameItem.h"
#include "sim/core/GameItemRegistry.h"
#include "sim/core/Simulation.h"
#include "sound/FenkSound.h"
#include "util/Heap.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <malloc.h>
#include <random>
#include <tuple>

namespace
{

using enum Input::GameControl;

void HoldRandomKeys(Pilot& pilot, std::minstd_rand& dice)
{
    const auto maybe = [&](Input::GameControl control, unsigned odds) { return dice() % odds == 0 ? control : None; };
    const std::array keys{dice() % 3 ? Right : Left,
                          maybe(Up, 4),
                          maybe(Down, 8),
                          maybe(Jump, 3),
                          maybe(Run, 2),
                          maybe(Hook, 8),
                          maybe(Use, 5),
                          maybe(Attack, 4),
                          maybe(Throw, 8),
                          maybe(Sneak, 12),
                          maybe(Item1, 20),
                          maybe(Item2, 20)};
    std::apply([&](auto... held) { pilot.Hold(held...); }, keys);
}

/// A number from the environment, for runs longer than CI's: VANTOREL_SOAK_TICKS=1000000 VANTOREL_SOAK_SEED=5.
unsigned long long FromEnvironment(const char* name, unsigned long long fallback)
{
    const char* text = std::getenv(name);
    char* end = nullptr;
    const unsigned long long value = text ? std::strtoull(text, &end, 10) : 0;
    return text && *text && *end == '\0' ? value : fallback;
}

bool IsEverythingSomewhere(const Sim::cSimulation& simulation)
{
    for (const Sim::cGameItem* item : simulation.GetRegistry().GetActiveItems())
        if (!std::isfinite(item->GetPosition().x) || !std::isfinite(item->GetPosition().y))
            return false;
    return true;
}

TEST(Endurance, RandomKeysSavesAndRestoresBreakNothing)
{
    constexpr int kTicksPerPress = 20;
    constexpr int kPlaces = 3;
    // Random keys and the player's moves are spread over the three places in turn.
    const unsigned long long ticks = FromEnvironment("VANTOREL_SOAK_TICKS", kPlaces * 6700ULL);
    const unsigned long long ticksInEachPlace = ticks / kPlaces;
    const auto seed = static_cast<std::uint_fast32_t>(FromEnvironment("VANTOREL_SOAK_SEED", 17));

    // Random keys do not get far, so they take over from a careful player at each checkpoint.
    Playthrough run;
    LocalGame& game = run.game.Game();
    std::minstd_rand dice(seed);
    for (const auto stretch :
         {&FoundryRoute::SkipTheOpening, &FoundryRoute::ReachTheTower, &FoundryRoute::ReachTheWorkshop})
    {
        (run.route.*stretch)();
        QuickSave::PerformQuickSave(game);
        const auto handOver = game.GetSnapshot();
        for (unsigned long long tick = 0; tick < ticksInEachPlace; tick += kTicksPerPress)
        {
            HoldRandomKeys(run.pilot, dice);
            run.pilot.Wait(kTicksPerPress);
            ASSERT_TRUE(IsEverythingSomewhere(game.GetSimulation())) << run.pilot.Describe() << " seed " << seed;
            if (const unsigned roll = dice() % 40; roll < 2 && !run.pilot.Player().IsDead())
                QuickSave::PerformQuickSave(game);
            else if (roll == 2)
            {
                ASSERT_TRUE(QuickSave::PerformQuickRestore(game));
            }
        }
        game.SetSnapshot(handOver);
        ASSERT_TRUE(QuickSave::PerformQuickRestore(game));
        run.pilot.Release().Wait(5);
    }
    EXPECT_EQ(run.game.Errors(), std::vector<std::string>());
}

struct sFootprint
{
    std::size_t heapRoom = Heap::GetAvailable(HeapId::Main);
    std::uint64_t gpuObjects = Gpu::Object::GetLiveCount();
    std::size_t soundEvents = FenkSound::Instance().GetSystem().GetEventCount();
    std::size_t runtimeBytes = mallinfo2().uordblks; ///< Stays 0 under a sanitizer, which finds leaks itself.
};

sFootprint PlayAndReload(TestGame& game)
{
    Pilot pilot(game.Simulation(), [&](const Input::sControllerState& record) { game.Step(record); });
    pilot.Wait(30);
    game.PressEscape();
    pilot.Hold(Right, Run).Wait(120).Tap(Throw).Wait(10);
    game.Render();
    game.Render(); // A released texture lasts two frames.
    game.Unload();
    const sFootprint footprint;
    game.Load();
    return footprint;
}

TEST(Endurance, TwentyVisitsToTheLevelLeaveNothingBehind)
{
    constexpr int kVisits = 20;
    constexpr int kWarmingVisits = 4;
    constexpr std::size_t kRoomForLogAndDriver = 1 << 20;

    TestGame game(TestGame::Graphics::On);
    std::vector<sFootprint> after;
    for (int visit = 0; visit < kVisits; ++visit)
        after.push_back(PlayAndReload(game));

    const sFootprint& warm = after[kWarmingVisits];
    EXPECT_GE(after.back().heapRoom, warm.heapRoom);
    EXPECT_LE(after.back().gpuObjects, warm.gpuObjects);
    EXPECT_LE(after.back().soundEvents, warm.soundEvents);
    EXPECT_LE(after.back().runtimeBytes, warm.runtimeBytes + kRoomForLogAndDriver);
    EXPECT_EQ(game.Errors(), std::vector<std::string>());
}

} // namespace
