#include "sim/ai/navigation/NavGenerationParams.h"
#include "sim/ai/navigation/NavGenerator.h"
#include "sim/ai/navigation/NavGraph.h"
#include "sim/core/LevelData.h"
#include "support/TestLevel.h"

#include <benchmark/benchmark.h>

#include <string>

namespace
{
/// Three floors with crates to climb over. Every third guard searches without end; the player hides nearby.
constexpr const char* kGarrison = R"(
    behaviour_graph{ name = "seeker", states = {
        { name = "idle", behaviour = { type = "search", params = { pathfinder = true, searcharea = 300 } } } } }
    file{ path = "attributes/seeker.lua", text = [[dofile("attributes/guard.lua") ai.bgraph = "seeker"]] }
    item_type{ name = "intruder", type = "player", physics = { radius = 16 }, combat = {},
               lighting = { canbelit = true }, stealth = {} }
    player{ type = "intruder", at = { 6000, 2000 } }
    platform{ from = { 5900, 1950 }, to = { 6100, 1950 } }

    for storey = 0, 2 do
        local y = storey * 800
        solid{ rect = { 0, y - 100, 13000, 100 } }
        for i = 0, 9 do
            local x = 500 + i * 1200
            solid{ rect = { x + 500, y, 120, 100 } }
            item{ type = (storey * 10 + i) % 3 == 0 and "seeker" or "guard", at = { x, y + 24 },
                  waypoints = { { position = { x, y + 50 }, pausetime = 1 }, { position = { x + 900, y + 50 }, pausetime = 1 } } }
        end
    end)";

/// Whole ticks: the guards' bodies and state graphs are in the figure too.
void Tick(benchmark::State& state)
{
    TestLevel level(kGarrison, {.gameContent = true});
    level.Step(600);
    for ([[maybe_unused]] auto iteration : state)
        level.Simulation().Step();
}
BENCHMARK(Tick)->Name("ai/tick")->Unit(benchmark::kMicrosecond);

/// Rows of floating blocks a jump apart, each with a platform above it: five edges to a block.
std::string Blocks(std::int64_t edges)
{
    return "for i = 0, " + std::to_string(edges / 5 - 1) + R"( do
        local x, y = i % 50 * 800, math.floor(i / 50) * 700 + i % 3 * 40
        edges{ { x, y }, { x + 500, y }, { x + 500, y - 150 }, { x, y - 150 }, { x, y } }
        platform{ from = { x + 100, y + 250 }, to = { x + 400, y + 250 } }
        if i % 25 == 0 then swing_point{ at = { x + 650, y + 350 } } end
    end)";
}

void Generate(benchmark::State& state)
{
    TestLevel level(Blocks(state.range(0)), {.gameContent = true});
    const Sim::cSimulation& simulation = level.Simulation();
    AI::cNavGraph graph;
    int slices = 0;
    for ([[maybe_unused]] auto iteration : state)
    {
        AI::cNavGenerator generator(graph, *level.Data().navParams, *simulation.GetPhysicsWorld(),
                                    simulation.GetAcrobaticsManager());
        for (slices = 1; !generator.StepGeneration();)
            ++slices;
    }
    state.counters["nodes"] = static_cast<double>(graph.GetNodeCount());
    state.counters["slices"] = slices;
}
BENCHMARK(Generate)->Name("ai/generate")->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond);
} // namespace
