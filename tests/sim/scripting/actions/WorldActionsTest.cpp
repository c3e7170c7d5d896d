#include "sim/output/ReplayPacket.h"
#include "support/Printers.h"
#include "support/sim/CombatScene.h"
#include "util/Math.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

using namespace Sim;

namespace
{

TEST(WorldActions, SendEventFiltersByRangeTeamSightAndCondition)
{
    CombatScene scene(R"(
        fighter_type{ name = "pawn", type = "player" }  player{ type = "pawn", at = { 3000, 16 } }
        wall{ x = -50, faces = "right" }
        fighter{ "crier", 0 }  fighter{ "mate", 100 }  fighter{ "hero", 200 }  fighter{ "walled", -100 })");
    scene.Item("mate").GoToState("dodge"_hash);
    const std::pair<std::string, std::string> cases[] = {
        {"range = 201", "mate hero walled "},
        {"range = 200", "mate walled "},
        {"range = 201, sameteam = true", "mate walled "},
        {"range = 201, otherteam = true", "hero "},
        {"range = 201, sameteam = true, otherteam = true", ""},
        {"range = 201, respectcollision = true", "mate hero "},
        {"range = 201, condition = { type = 'hastag', source = 'state', tag = 'dodge' }", "mate "},
        {"range = 201, playerteam = true", "player "},
        {"Type = 'sendeventprobe', offset = { 200, 0 }, size = { 50, 50 }", "hero "},
    };
    for (const auto& [keys, expected] : cases)
    {
        scene.ClearEvents();
        ASSERT_TRUE(scene.Run("{ { Type = 'sendevent', event = 'boo', " + keys + " } }", "crier"));
        std::string reached;
        for (const std::string name : {"crier", "mate", "hero", "walled", "player"})
            reached += scene.CountEvents(name, "boo"_hash) == 1 ? name + " " : "";
        EXPECT_EQ(reached, expected) << keys;
    }
    EXPECT_FALSE(scene.Run("{ { Type = 'sendevent', condition = { type = 'nonsense' } } }"));
}

TEST(WorldActions, RetireTakesTheTaggedOrElseTheSubjectButNoPlayer)
{
    CombatScene scene(R"(fighter_type{ name = "pawn", type = "player" }  player{ type = "pawn", at = { 300, 16 } }
                         fighter{ "a", 0 }  fighter{ "b", 100 }  fighter{ "c", 200 })");
    for (const char* name : {"a", "b", "player"})
        scene.Item(name).State().tags.Add("extra"_hash);
    scene.Run("{ { Type = 'retire', tag = 'extra' } }", "c");
    scene.Step();
    EXPECT_TRUE(!scene.FindItem("a") && !scene.FindItem("b") && scene.FindItem("c") && scene.FindItem("player"));
    scene.Run("{ { Type = 'retire' } }", "c");
    scene.Step();
    EXPECT_FALSE(scene.FindItem("c"));
}

TEST(WorldActions, BoundsTakeAnyTwoCornersUntilReset)
{
    TestLevel level("floor{}");
    const AABB own = level.Simulation().GetLevelBounds();
    level.Run("{ { Type = 'setbounds', p1 = { 100, 0 }, p2 = { 0, 50 } } }");
    EXPECT_EQ(level.Simulation().GetLevelBounds(), (AABB{{0, 0}, {100, 50}}));
    level.Run("{ { Type = 'setbounds', reset = true } }");
    EXPECT_EQ(level.Simulation().GetLevelBounds(), own);
}

TEST(WorldActions, LogWritesItsTextVerbatimUnlessItIsAnError)
{
    TestLevel level("");
    level.Run("{ { Type = 'logaction', string = '100%s' }, { Type = 'logaction', string = 'bad', err = 1 } }");
    EXPECT_EQ(level.Log().Count("SCRIPT LOG: "), 1);
    EXPECT_EQ(level.Log().Count("SCRIPT LOG: 100%s"), 1);
}

TEST(HitActions, ScriptedRegionHurtsUnlessTheVictimIsMadeImmune)
{
    CombatScene scene("fighter{ 'hero', 0 }  fighter{ 'bob', 100 }");
    const auto healthAfter = [&](const std::string& change) {
        scene.Run("{ { Type = 'vulnerabilityaction', invulnerable = true, tag = 'fire', action = '" + change + "' } }",
                  "bob");
        scene.Run(R"({ { Type = "spawnAR", ignoremeta = true, size = { 400, 100 }, lifespan = 0.05,
                         onlyhitdeadpeople = false, fulldamage = { damage = 10, tags = { "fire" } } } })",
                  "hero");
        scene.Step(10);
        return scene.Health("bob");
    };
    EXPECT_EQ(healthAfter("Add"), 100.0f);
    EXPECT_EQ(healthAfter("remove"), 90.0f);
    EXPECT_EQ(healthAfter("add"), 90.0f);
    EXPECT_EQ(healthAfter("clear"), 80.0f);
}

std::vector<Replay::sSplatRecord> Splat(TestLevel& level, const std::string& keys)
{
    level.Run("{ { Type = 'spawnsplat', names = { 'blot' }, scale = { 2, 3 }, " + keys + " } }", "crate");
    Replay::sReplayPacket frame;
    level.Simulation().FillFramePacket(frame, {{-640, -360}, {1280, 720}});
    return frame.splats.splats;
}

TEST(SplatAction, LandsOnTheFloorOrTheFacedWallWhereThatAllowsIt)
{
    const std::string crate = " item{ type = 'crate', at = { 0, 100 }, facing = 'left' }";
    {
        TestLevel level("floor{} wall{ x = -90, faces = 'right' }" + crate);
        Splat(level, "offset = { 10, 0 }, rotation = 1");
        Splat(level, "projection = 'Floor'");
        const auto splats = Splat(level, "projection = 'wall'");
        ASSERT_EQ(splats.size(), 3u);
        EXPECT_EQ(std::pair(splats[0].position, splats[0].scale), std::pair(Vect2{-10, 100}, Vect2{2, 3}));
        EXPECT_EQ(splats[0].rotation, 1.0f);
        EXPECT_POINT_NEAR(splats[1].position, 0, 0, 1e-3f);
        EXPECT_POINT_NEAR(splats[2].position, -90, 100, 1e-3f);
        EXPECT_NEAR(splats[2].rotation, -Math::kPi, 1e-5f);
    }
    for (const std::string floor : {"floor{ y = -29 }", "floor{ tags = 'nosplat' }"})
    {
        TestLevel level(floor + crate);
        const std::uint32_t before = level.Simulation().GetRandom().state;
        EXPECT_TRUE(Splat(level, "projection = 'floor'").empty()) << floor;
        EXPECT_EQ(level.Simulation().GetRandom().state, before);
    }
}

TEST(SplatAction, ScattersOnSkinnyEdgesAndSurvivesAStuckGenerator)
{
    TestLevel level("floor{ tags = 'skinny' } item{ type = 'crate', at = { 0, 100 } }");
    const std::string keys = "projection = 'floor', randomoffset = { 9, 9 }, randomscale = { 1, 1 }";
    const Vect2 scattered = Splat(level, keys).at(0).position;
    EXPECT_TRUE(scattered.x == 0.0f && std::abs(scattered.y) > 0.01f);
    level.Simulation().GetRandom().state = 0;
    EXPECT_EQ(Splat(level, keys).at(1).scale, (Vect2{2, 3}));
}

} // namespace
