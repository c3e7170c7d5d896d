#include "BenchSupport.h"

#include "sim/core/GameItem.h"
#include "sim/core/Simulation.h"
#include "support/TestLevel.h"
#include "support/game/Pilot.h"
#include "support/game/TestGame.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <malloc.h>
#include <string>
#include <vector>

namespace
{

/// Three floors of the game's own guards, lamps and moving platforms, with crates and triggers, under 5,000 edges of
/// scenery for each SIZE. The player paces the lowest floor, unseen behind a wall.
constexpr const char* kFactory = R"(
    local place = dofile("lib/props.lua")
    local width = 13000
    level{ min = { -1000, -200 }, max = { 14000, 2600 + SIZE * 12000 }, mesh_cell_size = 1024 }
    player{ type = "player", at = { -600, 30 } }
    solid{ rect = { -100, 0, 100, 700 }, tags = "noclimb" }
    for storey = 0, 2 do solid{ rect = { -1000, storey * 800 - 100, width + 1000, 100 } } end
    for i = 0, SIZE * 1250 - 1 do
        local x, y = i % 50 * 260, 2600 + math.floor(i / 50) * 480
        edges{ { x, y }, { x + 120, y }, { x + 120, y - 80 }, { x, y - 80 }, { x, y } }
    end

    local function spread(count, put)
        for i = 0, count - 1 do put(300 + i * (width - 1400) / count, i % 3 * 800) end
    end
    spread(30, function(x, y) place.guard{ at = { x, y }, patrol = { x, x + 800 }, pause = 1 } end)
    spread(60, function(x, y) place.lamp{ at = { x, y + 400 } } end)
    spread(50, function(x, y) place.moving_platform{ from = { x, y + 250 }, to = { x + 300, y + 330 } } end)
    spread(200, function(x, y) item{ type = "crate", at = { x, y + 100 } } end)
    spread(300, function(x, y)
        actions{ { Type = "spawnregiontrigger", TriggerCount = -1, Region = { Type = 3, Position = { x, y }, Radius = 90 } } }
    end))";

/// The process's peak resident size, in MB, since the last call to ForgetPeakResidentSize.
double PeakResidentSize()
{
    std::ifstream status("/proc/self/status");
    for (std::string field; status >> field;)
        if (field == "VmHWM:")
        {
            double kibibytes = 0.0;
            status >> kibibytes;
            return kibibytes * 1024.0 / 1e6;
        }
    return 0.0;
}

/// Lowers the peak to what is resident now, with the heap that earlier benchmarks freed handed back, so that a
/// benchmark is not charged with an earlier one's memory.
void ForgetPeakResidentSize()
{
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
}

void Tick(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    constexpr int kTicksEachWay = 45;

    ForgetPeakResidentSize();
    TestLevel level("SIZE = " + std::to_string(state.range(0)) + kFactory, {.gameContent = true});
    level.Step(600);
    std::vector<Clock::duration> times;
    Pilot pilot(level.Simulation(), [&](const Input::sControllerState& controller) {
        level.Simulation().SetController(0, controller);
        const Clock::time_point start = Clock::now();
        level.Simulation().Step();
        times.push_back(Clock::now() - start);
    });
    for ([[maybe_unused]] auto iteration : state)
        pilot.Hold(times.size() / kTicksEachWay % 2 == 0 ? Pilot::Control::Right : Pilot::Control::Left).Wait(1);
    std::ranges::sort(times);
    state.counters["p99_us"] = std::chrono::duration<double, std::micro>(times[times.size() * 99 / 100]).count();
    state.counters["peak_MB"] = PeakResidentSize();
}
BENCHMARK(Tick)->Name("game/tick")->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

/// The street, with its lamp, its watchman and every layer.
void Frame(benchmark::State& state)
{
    TestGame game(TestGame::Graphics::On);
    game.Step();
    game.PressEscape();
    game.Simulation().GetPlayerItem()->PlaceInState({1220.0f, 530.0f}, {});
    const auto frame = [&] {
        game.Step();
        game.Render();
    };
    TimeFrames(state, frame);
}
BENCHMARK(Frame)->Name("game/frame")->Iterations(60)->UseRealTime()->Unit(benchmark::kMillisecond);

void Load(benchmark::State& state)
{
    TestGame game(TestGame::Graphics::On);
    for ([[maybe_unused]] auto iteration : state)
    {
        state.PauseTiming();
        game.Unload();
        state.ResumeTiming();
        game.Load();
        game.Step();
    }
}
BENCHMARK(Load)->Name("game/load")->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
