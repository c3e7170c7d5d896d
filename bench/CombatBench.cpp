#include "sim/combat/CombatManager.h"
#include "sim/combat/ShotDef.h"
#include "sim/combat/TargetingComponent.h"
#include "sim/core/GameItemRegistry.h"
#include "support/sim/CombatScene.h"
#include "util/StringUtil.h"

#include <benchmark/benchmark.h>

namespace
{

constexpr const char* kBrawl = R"(
    fighter_type{ name = "giant", combat = { maxhealth = 1e9 } }
    for i = 0, 29 do fighter{ "f" .. i, i * 120 - 1800, type = "giant", facing = i % 2 == 1 and "left" or nil } end)";

/// A whole step, in which every fighter has a live attack, and 100 new shots are resolved.
void Tick(benchmark::State& state)
{
    CombatScene scene(kBrawl);
    Sim::cSimulation& simulation = scene.Simulation();
    const auto fighters = simulation.GetRegistry().GetActiveItems();
    for (std::size_t i = 0; i < fighters.size(); ++i)
    {
        fighters[i]->State().team = i % 2 ? Sim::Team::Player : Sim::Team::Enemy;
        scene.Attack("f" + std::to_string(i),
                     "size = { 120, 50 }, fullhits = 60000, maxhitspervictim = 60000, fulldamage = { damage = 1 }");
    }
    for (int i = 0; i < 20; ++i)
        scene.AddAreaEffect(
            Util::Format("lower = { %d, 0 }, upper = { %d, 100 }, healthrate = -1", i * 180 - 1800, i * 180 - 1650));
    scene.StopRecording();

    const auto shot = std::make_shared<Sim::sShotDef>();
    shot->Load(LuaObject::Evaluate("{ basewidth = 8, spread = 0.05, damage = { damage = 1 } }"));
    for (auto _ : state)
    {
        for (std::size_t i = 0; i < 100; ++i)
        {
            const Sim::cGameItem& shooter = *fighters[i % fighters.size()];
            const Vect2 direction = Vect2::FromAngle(static_cast<float>(i) * 0.063f);
            simulation.GetCombatManager()->AddShot(shot, shooter.GetId(), shooter.GetPosition() + Vect2{0, 40},
                                                   direction);
        }
        simulation.Step();
    }
}
BENCHMARK(Tick)->Name("combat/tick")->Unit(benchmark::kMicrosecond);

void Predict(benchmark::State& state, int targetMode)
{
    CombatScene scene(kBrawl + Util::Format(R"(
        for i = 0, 29 do swing_point{ at = { i * 120 - 1800, 400 } }  solid{ rect = { i * 120 - 1800, 900, 60, 30 } } end
        fighter_type{ name = "thrower", inventory = { consumables = { { name = "dart", maxcount = 9, canbeselected = true } } },
            targeting = { aimingsimspeed = 1, aimingsnapdistance = 60, taggableitemeffect = "mark", projectiles = {
                { consumable = "dart", targetmode = %d, speed = 2200, aimdistance = 1000, defaultaim = 0.7, cantagitems = true,
                  cantagswingpoints = true } } } }
        fighter{ "hero", 60, type = "thrower" })",
                                            targetMode));
    scene.StopRecording();
    Sim::TargetingComponent& targeting = *scene.Item("hero").GetTargeting();
    targeting.SetAiming(true);
    for (auto _ : state)
        targeting.Update(0.0f);
}
BENCHMARK_CAPTURE(Predict, line, 1)->Name("combat/aim_line")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Predict, arc, 2)->Name("combat/aim_arc")->Unit(benchmark::kMicrosecond);

} // namespace
