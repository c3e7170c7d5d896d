#include "sim/combat/CombatTesting.h"

using namespace Sim;

namespace
{

constexpr const char* kFiringRange = R"(wall{ x = 800, faces = "left" }
    fighter{ "hero", 0 }  fighter{ "c", 600 }  fighter{ "a", 200, facing = "left" }  fighter{ "b", 400 }  fighter{ "hidden", 900 })";
const std::string kRifle =
    "damage = { damage = 10 }, tracer = 'tracer', maxtracerdist = 1000, levelsquibs = { 'dust' },"
    "charactersquibs = { 'blood' },";

TEST(Shot, HitsTheNearestUntilItsBudgetIsSpent)
{
    CombatScene scene(kFiringRange);
    scene.Shoot("hero", kRifle + "totalhits = 2, tracerbeam = true");
    scene.Step(3);

    EXPECT_EQ(Healths(scene, "hero", "a", "b", "c"), (Floats{100, 90, 90, 100}));
    EXPECT_EQ(scene.Events("a"), Names("onshot"));
    EXPECT_EQ(scene.Events("hero"), Names("onshotother", "onshotother"));
    ASSERT_EQ(scene.Effects("tracer"_hash).size(), 1u);
    EXPECT_POINT_NEAR(scene.Effects("tracer"_hash)[0].points.at(0), 200, 50, 0.01f);
    EXPECT_EQ(scene.Effects("blood"_hash).size(), 2u);
    EXPECT_TRUE(scene.Effects("dust"_hash).empty());
}

TEST(Shot, StopsAtAWallUnlessItIgnoresCollision)
{
    CombatScene scene(kFiringRange);
    scene.Shoot("c", kRifle + "canhitownteam = true, mintracerdist = 50");
    scene.Step();
    EXPECT_EQ(scene.Health("hidden"), 100);
    EXPECT_POINT_NEAR(scene.Effects("dust"_hash).at(0).params.attachment.GetTranslation(), 800, 50, 0.01f);
    EXPECT_NEAR(scene.Effects("tracer"_hash).at(0).params.attachment.GetTranslation().x, 725, 75);

    scene.Shoot("c", kRifle + "ignorecollision = true");
    scene.Step();
    EXPECT_EQ(scene.Health("hidden"), 100) << "the same team";
    scene.Shoot("c", kRifle + "ignorecollision = true, canhitownteam = true");
    scene.Step();
    EXPECT_EQ(scene.Health("hidden"), 90);
}

TEST(Shot, IsBlockedOnlyFromTheFrontAndStillSpent)
{
    CombatScene scene(kFiringRange);
    scene.Item("a").GoToState("blockingshot"_hash);
    scene.Item("b").GoToState("blockingshot"_hash);
    scene.Shoot("hero", kRifle + "totalhits = 2");
    scene.Step();
    EXPECT_EQ(Healths(scene, "a", "b", "c"), (Floats{100, 90, 100}));
    EXPECT_EQ(scene.CountEvents("a", "blockedshot"_hash), 1);
}

TEST(Shot, WidensWithItsSpread)
{
    CombatScene scene(R"(fighter_type{ name = "bird", physics = { fixed = true } }  fighter{ "hero", 0 }
        item{ name = "near", type = "bird", at = { 100, 300 } }  item{ name = "far", type = "bird", at = { 900, 300 } })");
    scene.Shoot("hero", kRifle + "totalhits = 2, spread = 0.78");
    scene.Step();
    EXPECT_EQ(Healths(scene, "near", "far"), (Floats{100, 90}));
}

TEST(Shot, FiredByATriggerDuringThePassWaitsATickAndOutlivesItsShooter)
{
    CombatScene scene(kFiringRange);
    Listener<cDamageEvent> trigger(scene, [&](const cDamageEvent&) {
        if (!scene.FindItem("hero"))
            return;
        for (int i = 0; i < 5; ++i)
            scene.Shoot("hero", kRifle);
        scene.Retire("hero");
    });
    scene.Shoot("hero", kRifle);
    scene.Step();
    EXPECT_EQ(scene.Health("a"), 90);
    scene.Step();
    EXPECT_EQ(scene.Health("a"), 40);
}

TEST(Shot, DrawsNoRandomNumbersWithoutAPresentation)
{
    CombatScene scene(kFiringRange);
    scene.Simulation().SetExternalInterface(nullptr);
    const std::uint32_t before = scene.Simulation().GetRandom().state;
    scene.Shoot("hero", kRifle);
    scene.Step();
    EXPECT_EQ(scene.Health("a"), 90);
    EXPECT_EQ(scene.Simulation().GetRandom().state, before);
    EXPECT_EQ(scene.Combat("hero").GetComboCount(), 0u);
}

} // namespace
