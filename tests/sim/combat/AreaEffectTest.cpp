#include "sim/combat/CombatTesting.h"

#include "sim/combat/AreaEffectManager.h"
#include "sim/combat/SplatManager.h"
#include "sim/output/ReplayPacket.h"

using namespace Sim;

namespace
{

constexpr const char* kPair = R"(fighter{ "a", 0 }  fighter{ "b", 60 }  item{ type = "crate", at = { -60, 16 } })";
const std::string kFire = "Tags = { 'fire' }, lower = { -100, 0 }, upper = { 100, 100 }, enterevent = 'in', exitevent "
                          "= 'out', killevent = 'burnt',";

TEST(AreaEffect, HurtsFromTheSecondTickAndKillsOnce)
{
    CombatScene scene(R"(fighter{ "a", 0 }  item{ type = "crate", at = { -60, 16 } })");
    scene.AddAreaEffect(kFire + "healthrate = -30");
    scene.Step();
    EXPECT_EQ(scene.Events("a"), Names("in"));
    EXPECT_EQ(scene.Health("a"), 100);
    scene.Step(60);
    EXPECT_NEAR(scene.Health("a"), 70, 0.001);
    scene.Step(140);
    EXPECT_NEAR(scene.Health("a"), 0, 0.001);
    scene.Step(10);
    EXPECT_EQ(scene.Events("a"), Names("in", "onkilled", "burnt"));
    EXPECT_EQ(scene.CountSimEvents("ondeath"_hash), 1);
    EXPECT_EQ(scene.Events("crate"), Names());
}

TEST(AreaEffect, StoppedByItsOwnDamageSparesTheNextOccupant)
{
    for (const bool kill : {true, false})
    {
        CombatScene scene(kPair);
        cAreaEffectManager& manager = *scene.Simulation().GetAreaEffectManager();
        Listener<cDamageEvent> trigger(scene, [&](const cDamageEvent&) {
            kill ? manager.KillByTag("fire"_hash) : manager.SetEnabledByTag("fire"_hash, false);
            for (int i = 0; i < 20; ++i)
                scene.AddAreaEffect("lower = { 50, 0 }, upper = { 70, 50 }, enterevent = 'smoke'");
        });
        scene.AddAreaEffect(kFire + "fatal = true");
        scene.Step(2);
        EXPECT_EQ(Healths(scene, "a", "b"), (Floats{-100, 100}));
        EXPECT_EQ(scene.Events("b"), kill ? Names("in") : Names("in", "out"));
        EXPECT_FALSE(manager.IsPointInTaggedEffect({0, 16}, "fire"_hash));
        scene.Step();
        EXPECT_EQ(scene.CountEvents("b", "smoke"_hash), 20);
    }
}

TEST(AreaEffect, SendsExitEventsOnLeavingDisablingAndExpiry)
{
    CombatScene scene(kPair);
    cAreaEffectManager& manager = *scene.Simulation().GetAreaEffectManager();
    scene.AddAreaEffect(kFire + "dynamic = true, timetolive = 1");
    scene.Step();
    scene.Move("b", {3000, 16});
    scene.Step();
    EXPECT_EQ(scene.CountEvents("b", "out"_hash), 1);

    manager.SetEnabledByTag("fire"_hash, false);
    manager.SetEnabledByTag("fire"_hash, true);
    scene.Step(60);
    EXPECT_EQ(scene.Events("a"), Names("in", "out", "in", "out"));
    EXPECT_EQ(scene.Events("crate"), Names("in", "out")) << "enabling greets even those that it does not apply to";
}

TEST(AreaEffect, ChangesItsFlagOnlyOnceTheItemsInsideHaveHeard)
{
    CombatScene scene(kPair);
    cAreaEffectManager& manager = *scene.Simulation().GetAreaEffectManager();
    scene.AddAreaEffect(kFire);
    scene.Step();
    std::vector<bool> enabledWhenHeard;
    scene.Simulation().SetItemEventObserver([&](const cGameItem&, cHashedString) {
        enabledWhenHeard.push_back(manager.IsPointInTaggedEffect({0, 16}, "fire"_hash));
    });
    manager.SetEnabledByTag("fire"_hash, false);
    manager.SetEnabledByTag("fire"_hash, true);
    EXPECT_EQ(enabledWhenHeard, (std::vector<bool>{true, true, false, false, false}));
}

TEST(AreaEffect, TraceKeepsItsNewestPointsAndFadesOnceItsItemIsGone)
{
    CombatScene scene(R"(fighter{ "runner", 0, facing = "left" })");
    const auto covers = [&](float x) {
        return scene.Simulation().GetAreaEffectManager()->IsPointInTaggedEffect({x, 16}, "gas"_hash);
    };
    scene.AddAreaEffect(
        "Tags = { 'gas' }, trace = true, radius = 20, tracesize = 2, timetolive = 0.5, offset = { 100, 0 }", "runner");
    scene.Step(60);
    EXPECT_TRUE(covers(-100));
    for (const float x : {200.0f, 400.0f})
    {
        scene.Move("runner", {x, 16});
        scene.Step();
    }
    EXPECT_EQ((std::vector{covers(-100), covers(100), covers(200), covers(300)}),
              (std::vector{false, true, false, true}));

    scene.Retire("runner");
    scene.Step(35);
    cStringBuilder text;
    scene.Simulation().GetAreaEffectManager()->AppendDebugText(text);
    EXPECT_EQ(text.text, "Active Area Effects: 0 / 0\n");
}

TEST(Splats, OldestFadesWhenReplacedAndOnlyThoseNearTheViewAreDrawn)
{
    CombatScene scene("");
    cSplatManager& splats = *scene.Simulation().GetSplatManager();
    const auto drawn = [&] {
        Replay::sReplayPacket frame;
        scene.Simulation().FillFramePacket(frame, {{0, 0}, {1280, 720}});
        return frame.splats.splats;
    };
    splats.AddSplat({-383, 0}, {1, 1}, "first"_hash, 0);
    splats.AddSplat({-385, 0}, {1, 1}, "unseen"_hash, 0);
    for (int i = 0; i < 49; ++i)
        splats.AddSplat({0, 0}, {1, 1}, "later"_hash, 0);

    scene.Step(90);
    ASSERT_EQ(drawn().size(), 50u);
    EXPECT_EQ(drawn().back().image, "first"_hash);
    EXPECT_NEAR(drawn().back().alpha, 0.5, 0.001);
    scene.Step(91);
    EXPECT_EQ(drawn().size(), 49u);
}

} // namespace
