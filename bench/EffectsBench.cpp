#include "fx/FXManager.h"
#include "fx/particles/ParticleSimulation.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace
{

/// What an update job does with spinning, fading, growing particles, in bursts of 50.
void StepAndBuild(benchmark::State& state)
{
    using namespace Particle;
    constexpr std::uint32_t kBurstSize = 50;
    const FX::FXManager heapOwner;
    const SpawnParams spawn{.lifetime = {2.0f, 3.0f}, .rotationSpeed = {-1.0f, 1.0f}, .speedOffset = {10.0f, 90.0f}};
    const MotionParams motion{0.5f, {0.0f, -100.0f, 0.0f}};
    VisualParams visual;
    visual.particleColour = {FX::PropertyKind::Lerp, {255, 255, 255, 255}, {255, 0, 0, 0}};
    visual.width = visual.height = {FX::PropertyKind::Lerp, 4.0f, 12.0f};

    std::vector<std::unique_ptr<ParticleBuffer>> bursts;
    for (std::uint32_t seed = 1; seed <= state.range(0) / kBurstSize; ++seed)
        Spawn(seed, spawn, 0.0f, *bursts.emplace_back(ParticleBuffer::Create(kBurstSize, {}, 0.0f)));
    std::vector<FGraphics::sTexturedVertex> vertices(bursts.size() * kBurstSize * kVerticesPerParticle);
    for (auto _ : state)
    {
        FGraphics::sTexturedVertex* next = vertices.data();
        for (const std::unique_ptr<ParticleBuffer>& burst : bursts)
        {
            Step(*burst, 1.0e-5f, motion);
            BuildVertices(visual, *burst, 1.0f, next);
            next += burst->GetVertexCount();
        }
        benchmark::ClobberMemory();
    }
}

BENCHMARK(StepAndBuild)->Name("effects/particles")->Arg(1000)->Arg(8000)->Unit(benchmark::kMicrosecond);

} // namespace
