#include "sim/physics/DynamicObject.h"
#include "sim/physics/Geo.h"
#include "sim/physics/GeoManager.h"
#include "sim/physics/PhysicsWorld.h"
#include "support/TestLevel.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

namespace
{

constexpr Vect2 kPlatformSize{384.0f, 48.0f};
constexpr Vect2 kPitch{576.0f, 288.0f};

/// A grid of platforms, as many as the edge count needs.
std::unique_ptr<Physics::cGeo> BuildPlatforms(std::int64_t edgeCount)
{
    const int platforms = static_cast<int>(edgeCount / 4);
    const int columns = static_cast<int>(std::ceil(std::sqrt(platforms)));
    auto geo = std::make_unique<Physics::cGeo>("platforms");
    for (int i = 0; i < platforms; ++i)
    {
        const int column = i % columns;
        const int row = i / columns;
        const Vect2 low = kPitch.MultiplyComponents({static_cast<float>(column), static_cast<float>(row)});
        const Vect2 high = low + kPlatformSize;
        const Vect2 corners[] = {{low.x, high.y}, high, {high.x, low.y}, low};
        for (int side = 0; side < 4; ++side)
            geo->AddSegment(corners[side], corners[(side + 1) % 4], {Physics::kNoClimbTag});
    }
    geo->LinkEdges();
    return geo;
}

/// A world whose only brush is the grid.
class cPlatformWorld
{
public:
    explicit cPlatformWorld(std::int64_t edgeCount) : level("floor{ y = 0 }"), world(level.Simulation())
    {
        const Physics::cGeo* geo = Physics::cGeoManager::Instance().AddGeo(BuildPlatforms(edgeCount), "platforms"_hash);
        bounds = geo->GetBounds();
        level.Simulation().SetLevelBounds(bounds.Grown(1000.0f));
        world.AddBrush(Physics::cGeoRef::Named("platforms"_hash));
    }

    float Between(float low, float high) { return std::uniform_real_distribution(low, high)(random); }
    Vect2 AnyPoint() { return {Between(bounds.min.x, bounds.max.x), Between(bounds.min.y, bounds.max.y)}; }

    TestLevel level;
    Physics::cPhysicsWorld world;
    AABB bounds;
    std::mt19937 random{1};
};

void Cast(benchmark::State& state)
{
    cPlatformWorld scene(state.range(0));
    std::vector<std::pair<Vect2, Vect2>> casts(1 << 14);
    for (auto& [from, to] : casts)
    {
        from = scene.AnyPoint();
        to = from + Vect2::FromAngle(scene.Between(0.0f, Math::kTwoPi)) * 600.0f;
    }

    std::size_t next = 0;
    Physics::sSegmentHit hit;
    for (auto _ : state)
    {
        const auto& [from, to] = casts[next++ % casts.size()];
        benchmark::DoNotOptimize(scene.world.SegmentCast(from, to, hit));
    }
}

/// Bodies pace their platforms and turn at the ledges; each jumps now and then, so that a part of them is in the air.
void Step(benchmark::State& state)
{
    constexpr float kRadius = 32.0f;
    constexpr float kWalkSpeed = 300.0f;
    constexpr std::size_t kTicksBetweenJumps = 120;

    cPlatformWorld scene(10000);
    std::vector<Physics::cDynamicObject*> bodies;
    while (std::ssize(bodies) < state.range(0))
    {
        Vect2 ground = scene.AnyPoint();
        if (Physics::sEdgeRef edge; !scene.world.RayCast(ground, {0.0f, -1.0f}, edge))
            continue;
        Physics::cDynamicObject& body =
            *bodies.emplace_back(scene.world.AddDynamicObject({.radius = kRadius,
                                                               .wallLimit = Physics::kWallLimit,
                                                               .ledgeWatchDistance = 10.0f,
                                                               .walksOffLedges = false}));
        body.Teleport(ground + Vect2{0.0f, kRadius - 0.01f});
        scene.world.ActivateBody(body);
    }

    std::size_t tick = 0;
    for (auto _ : state)
    {
        std::size_t phase = tick++;
        for (Physics::cDynamicObject* body : bodies)
        {
            body->groundSpeed = kWalkSpeed;
            body->facingRight ^= body->atLedge && body->supported;
            if (phase++ % kTicksBetweenJumps == 0 && body->supported)
                body->AddMove({0.0f, 900.0f});
        }
        scene.world.Update(kTickSeconds);
    }
    if (std::ranges::any_of(bodies, [&](const auto* body) { return body->position.y < scene.bounds.min.y; }))
        state.SkipWithError("a body fell off the grid");
}

void Build(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(BuildPlatforms(state.range(0)));
}

BENCHMARK(Cast)->Name("physics/cast")->Arg(1000)->Arg(10000)->Arg(100000);
BENCHMARK(Step)->Name("physics/step")->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(Build)->Name("physics/build")->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
