#include "sim/perception/Light.h"
#include "sim/perception/LightVolume.h"
#include "sim/physics/PhysicsComponent.h"
#include "support/TestLevel.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

namespace
{

/// A hall under 1,250 blocks, with 30 watchful guards, 50 lamps and 10 lanterns. The player waits among the guards,
/// just out of their sight.
constexpr const char* kHall = R"(
    level{ min = { -100, -100 }, max = { 15100, 1500 }, mesh_cell_size = 4000 }
    floor{ y = 0, from = -100, to = 15100 }
    for block = 0, 1249 do
        solid{ rect = { math.floor(block / 5) * 60, 300 + block % 5 * 150 + block % 3 * 20, 20, 20 } }
    end

    item_type{ name = "lamp", physics = { fixed = true },
               lighting = { lights = { { emittype = 2, direction = { 0, -700 } } } } }
    item_type{ name = "guard", type = "ai", tags = "character", physics = { radius = 16, height = 60 }, combat = {},
               lighting = { canbelit = true },
               ai = { proxrange = 0, visioncones = { { oneways = "ignore", range = 400, rotation = 0, angle = 0.6 },
                   { oneways = "ignore", range = 800, rotation = 0, angle = 1.5, peripheral = true } } } }
    item_type{ name = "hero", type = "player", physics = { radius = 16, height = 60 }, combat = {},
               lighting = { canbelit = true }, stealth = { canhide = true } }

    for lamp = 0, 49 do item{ type = "lamp", at = { lamp * 300 + 40, 600 } } end
    for lantern = 0, 9 do item{ type = "lamp", name = "lantern" .. lantern, at = { lantern * 1500, 280 } } end
    for guard = 0, 29 do item{ type = "guard", at = { guard * 500, 16 } } end
    player{ type = "hero", at = { 7450, 16 } })";

void Tick(benchmark::State& state)
{
    TestLevel level(kHall);
    level.Step(600);
    std::vector<Sim::cPhysicsComponent*> lanterns;
    for (int index = 0; index < 10; ++index)
        lanterns.push_back(level.Item("lantern" + std::to_string(index)).GetPhysics());

    int tick = 0;
    for (auto _ : state)
    {
        const Vect2 sway{tick++ % 120 < 60 ? 2.0f : -2.0f, 0.0f};
        for (Sim::cPhysicsComponent* lantern : lanterns)
            lantern->SetPosition(lantern->GetPosition() + sway, false);
        level.Simulation().Step();
    }
}

void LightLevel(benchmark::State& state)
{
    TestLevel level(kHall);
    level.Step();
    const Sim::cLightManager& lights = *level.Simulation().GetLightManager();
    int sample = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(lights.IsLit({float(sample++ % 1000) * 15.0f, 50.0f}));
}

/// Thirteen blocks, 52 edges, are scattered over the cone.
void ShadowVolume(benchmark::State& state)
{
    TestLevel level(R"(
        level{ min = { -100, -1000 }, max = { 1000, 1000 } }
        for block = 0, 12 do
            local angle, distance = (block - 6) * 0.11, 250 + block * 5 % 13 * 35
            solid{ rect = { distance * math.cos(angle), distance * math.sin(angle), 24, 24 } }
        end)");
    Sim::sLightCone cone = Sim::MakeLightCone({800, 0}, {}, 0.8f);
    cone.fringe = true;
    Sim::cLightVolume volume;
    std::vector<Sim::sLightVertex> vertices;
    for (auto _ : state)
    {
        vertices.clear();
        volume.Build(cone, level.Simulation(), vertices);
    }
    const std::size_t triangles = vertices.size() / 3;
    state.counters["triangles"] = double(triangles);
}

} // namespace

BENCHMARK(Tick)->Name("perception/tick")->Unit(benchmark::kMicrosecond);
BENCHMARK(LightLevel)->Name("perception/light_level");
BENCHMARK(ShadowVolume)->Name("perception/shadow_volume")->Unit(benchmark::kMicrosecond);
