#include "sim/core/GameItemRegistry.h"
#include "sim/stategraph/StateGraphInstanceState.h"
#include "support/TestLevel.h"
#include "util/Units.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace
{

/// One tick of 1,000 characters' graphs, each in a state with ten transitions whose conditions do not hold.
void UpdateStateGraphs(benchmark::State& state, bool everyTick)
{
    TestLevel level("local everytick = " + std::string(everyTick ? "true" : "false") + R"(
        local function tagged(tag) return { type = "hastag", source = "state", tag = tag } end
        local function above(node) return { type = "gt", lnode = node, rnode = { type = "constant", val = 1e9 } } end
        local conditions = {
            tagged("hurt"),
            above{ type = "getvalue", ValueName = "timeinstate" },
            above{ type = "countervalue", name = "hits" },
            { type = "and", children = { tagged("standing"), tagged("armed") } },
            { type = "not", node = tagged("standing") },
        }
        local transitions = {}
        for i = 1, 10 do
            transitions[i] = { transitiontype = "simple", dest = "idle", condition = conditions[i % 5 + 1] }
        end
        state_graph{ name = "guard", States = { { name = "idle", tags = "standing calm", transitions = transitions } } }
        item_type{ name = "guard", type = "ai", physics = { radius = 16 },
                   stategraph = { statefile = "guard", updateeverytick = everytick } }
        for i = 1, 1000 do item{ type = "guard", at = { i * 50, 0 } } end)");

    std::vector<StateGraph::cStateGraphInstanceState*> graphs;
    for (const Sim::cGameItem* item : level.Simulation().GetRegistry().GetActiveItems())
        graphs.push_back(item->GetStateGraph());
    if (graphs.size() != 1000)
        state.SkipWithError("the items were not made");

    for (auto _ : state)
    {
        for (auto* graph : graphs)
            graph->Update(kTickSeconds);
        for (auto* graph : graphs)
            graph->PostUpdate();
    }
}

} // namespace

BENCHMARK_CAPTURE(UpdateStateGraphs, awake, true)->Name("stategraph/update")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(UpdateStateGraphs, sleepy, false)->Name("stategraph/update_sleeping")->Unit(benchmark::kMicrosecond);
