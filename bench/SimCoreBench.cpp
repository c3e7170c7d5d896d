#include "sim/core/GameItemRegistry.h"
#include "sim/core/Simulation.h"
#include "support/sim/TestLevelFiles.h"

#include <benchmark/benchmark.h>

namespace
{

using namespace Sim;

constexpr ItemId kItemCount = 1000;

class cIdleComponent final : public cGameItemComponent
{
public:
    using cGameItemComponent::cGameItemComponent;

    const char* GetTypeName() const override { return "idle"; }
};

/// A thousand items with three components each that do nothing, so that only the core's own work is left.
class cIdleSimulation final : public cSimulation
{
public:
    explicit cIdleSimulation(TestLevelFiles& files) : cSimulation(*files.Load(), files.StartParams(), nullptr)
    {
        Start();
    }

    void CreateItemComponents(cGameItem& item) override
    {
        for (const ComponentKind kind : {ComponentKind::Physics, ComponentKind::Combat, ComponentKind::StateGraph})
            item.AddComponent(kind, std::make_unique<cIdleComponent>(item));
    }

private:
    void CreateManagers() override {}
    void Populate() override
    {
        for (ItemId i = 0; i < kItemCount; ++i)
            GetRegistry().SpawnItem("crate"_hash)->PlaceInState({static_cast<float>(i) * 40.0f, 100.0f}, {});
    }
};

void FindItem(benchmark::State& state)
{
    constexpr ItemId kStride = 617;
    TestLevelFiles files("floor{ y = 0 }");
    const cIdleSimulation simulation(files);
    ItemId id = 0;
    for (auto _ : state)
    {
        id = (id + kStride) % kItemCount;
        benchmark::DoNotOptimize(simulation.FindGameItem(id));
    }
}
BENCHMARK(FindItem)->Name("simcore/find");

void Tick(benchmark::State& state)
{
    TestLevelFiles files("floor{ y = 0 }");
    cIdleSimulation simulation(files);
    for (auto _ : state)
        simulation.Step();
}
BENCHMARK(Tick)->Name("simcore/tick")->Unit(benchmark::kMicrosecond);

} // namespace
