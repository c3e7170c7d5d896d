#include "sim/scripting/TriggerManager.h"
#include "support/TestLevel.h"

#include <benchmark/benchmark.h>

namespace
{

/// 200 items in ten tagged groups; 100 regions that watch the player, 100 that watch a group, and 100 timers.
constexpr const char* kBusyLevel = R"(
    floor{ y = 0, from = -100, to = 21000 }
    item_type{ name = "hero", type = "player", physics = { radius = 16 } }
    player{ type = "hero", at = { 0, 16 } }
    for i = 1, 200 do
        item{ type = "crate", at = { i * 100, 16 }, tags = "group" .. i % 10 }
    end
    for i = 1, 100 do
        local nothing = { { Type = "bp" } }
        local box = { Type = 2, Position = { i * 200, 50 }, Size = { 400, 300 } }
        actions{
            { Type = "spawnregiontrigger", Region = box, TriggerCount = -1, EnterActions = nothing },
            { Type = "spawnregiontrigger", Region = box, TriggerCount = -1, EnterActions = nothing,
              TriggerTag = "group" .. i % 10 },
            { Type = "timedseq", Sequence = { Ticks = 30 + i, TriggerCount = 100000000, Actions = nothing } },
        }
    end)";

class BusyLevel : public TestLevel
{
public:
    BusyLevel() : TestLevel(kBusyLevel)
    {
        Simulation().SetItemEventObserver({});
        Step(10);
    }
};

/// The trigger manager's share of a tick.
void Triggers(benchmark::State& state)
{
    BusyLevel level;
    Sim::TriggerManager& triggers = *level.Simulation().GetTriggerManager();
    for (auto _ : state)
    {
        level.Simulation().State().time.Advance(kTickSeconds);
        triggers.PreUpdate();
        triggers.Update(kTickSeconds);
    }
    state.counters["armed"] = triggers.CountTriggers();
}
BENCHMARK(Triggers)->Name("scripting/triggers")->Unit(benchmark::kMicrosecond);

void SaveLevel(benchmark::State& state)
{
    const BusyLevel level;
    for (auto _ : state)
        benchmark::DoNotOptimize(level.Save());
}
BENCHMARK(SaveLevel)->Name("scripting/quick_save")->Unit(benchmark::kMicrosecond);

void RestoreLevel(benchmark::State& state)
{
    BusyLevel level;
    const std::vector<std::uint8_t> save = level.Save();
    for (auto _ : state)
        benchmark::DoNotOptimize(level.Restore(save));
}
BENCHMARK(RestoreLevel)->Name("scripting/quick_restore")->Unit(benchmark::kMicrosecond);

} // namespace
