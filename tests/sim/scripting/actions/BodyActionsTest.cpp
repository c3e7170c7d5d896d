#include "sim/ai/GuardLevel.h"
#include "sim/physics/GeoManager.h"
#include "util/Math.h"

namespace
{

using namespace Sim;

const std::string kNinja = R"(
    item_type{ name = "ninja", type = "player", physics = { radius = 16 }, combat = {} }
    item_type{ name = "prey", type = "ai", physics = { radius = 16, fixed = true }, grapple = { canbegrappled = true },
               combat = { landingtarget = { 0, 100 } } }
)";

TEST(GroundWarp, EndsAtTheAskedDistanceFromItsTarget)
{
    const struct
    {
        const char *facing, *keys;
        float endX;
    } cases[] = {
        {"right", "target = 4, maxdist = 100, targetdist = 50", 50},
        {"left", "target = 4, maxdist = 100, targetdist = 50", 50},
        {"right", "target = 4, maxdist = 20, targetdist = 50", 70},
        {"right", "target = 6, maxdist = 900, targetdist = 0.5", -200},
        {"right", "target = 6, maxdist = 200, targetdist = 0.5", 70},
        {"right", "target = 2, maxdist = 400, targetdist = 60, tag = 'lever'", -140},
        {"right", "target = 2, maxdist = 400, targetdist = 60, tag = 'door'", 70},
        {"right", "target = 1, maxdist = 400, targetdist = 60", -40},
        {"right", "target = 3, maxdist = 400", 70},
    };
    for (const auto& [facing, keys, endX] : cases)
    {
        TestLevel level(R"(
            level{ min = { -1000, -1000 }, max = { 1000, 1000 } }
            floor{ y = 0, from = -500, to = 100 }  floor{ y = 0, from = 200, to = 400 }
            item_type{ name = "lever", tags = "lever", physics = { fixed = true } }
            item_type{ name = "thug", type = "ai", physics = { radius = 16, pushradius = 0 }, combat = {} }
            item{ type = "lever", at = { 300, 50 } }  item{ type = "lever", at = { -200, 50 } }
            item{ type = "thug", name = "cut_off", at = { 300, 16 } }  item{ type = "thug", name = "fallen", at = { -100, 16 } }
            item{ type = "thug", name = "mover", at = { 70, 16 }, facing = ")" +
                        std::string(facing) + "\" }");
        level.Step(3);
        for (const char* name : {"cut_off", "fallen"})
            level.Item(name).GetCombat()->SetDead(true);
        level.Run("{ { Type = 'groundwarp', maxtime = 0.25, " + std::string(keys) + " } }", "mover");
        level.Step(30);
        EXPECT_NEAR(level.Position("mover").x, endX, 1.0f) << facing << ", " << keys;
    }
}

TEST(Pounce, DivesAtThePreyThatTheStickPointsAtWithinItsAngles)
{
    TestLevel level(kNinja + R"(
        player{ type = "ninja", at = { 0, 1000 }, facing = "left" }
        item{ type = "prey", name = "low", at = { -300, 600 } }  item{ type = "prey", name = "high", at = { -400, 900 } }
        item{ type = "prey", at = { 100, 900 } }  item{ type = "prey", at = { -700, 1000 } })");
    const auto pounce = [&](const std::string& limits) {
        level.Run("{ { Type = 'pounce', speed = 100, " + limits + " } }", "player");
        return level.Player().GetPhysics()->GetVelocity();
    };
    EXPECT_POINT_NEAR(pounce("minangle = -2, maxangle = 2"), -70.71f, -70.71f, 0.01f);
    level.Item("low").GetCombat()->SetDead(true);
    EXPECT_POINT_NEAR(pounce("minangle = -2, maxangle = 2"), -100, 0, 0.01f);

    level.Item("high").GetCombat()->SetDead(true);
    level.SetStick(Math::kPi - 1.5f);
    level.Step();
    EXPECT_POINT_NEAR(pounce("minangle = 0.2, maxangle = 1"), -54.03f, 84.15f, 0.01f);
}

TEST(JumpToCharacter, LandsBeyondTheNearestGuardAheadOrElseGoesStraightUp)
{
    GuardLevel level(kNinja + R"(
        floor{ y = 0 }
        player{ type = "ninja", at = { 0, 16 } }
        guard_type("statue", "physics.fixed = true ai.proxrange = 0")
        guard{ type = "statue", at = { -100, 16 } }  guard{ type = "statue", at = { 900, 16 } }
        guard{ type = "statue", name = "near", at = { 300, 16 } })");
    level.Step(2);
    level.Run("{ { Type = 'jumptocharacter', speed = 100, offset = 120 } }", "player");
    EXPECT_EQ(level.Player().GetPhysics()->Body().requestedVelocity, (Vect2{0, 100}));
    level.Step(10);

    level.ClearEvents();
    level.Run("{ { Type = 'jumptocharacter', speed = 1500, offset = 120 } }", "player");
    ASSERT_GT(level.StepUntilEvent("player", "onland"_hash), 0);
    EXPECT_NEAR(level.Position("player").x, 420, 25);
    EXPECT_EQ(level.Player().GetCombat()->GetPreferredTargetId(), level.Item("near").GetId());
}

TEST(FollowPath, StartsTurnsRoundAndStopsWithItsGroup)
{
    TestLevel level(
        "item{ type = 'crate', name = 'own', at = { 0, 0 } }  item{ type = 'crate', name = 'led', at = { 0, 0 } }");
    const std::string start = R"({ { Type = 'setfollowpath', looptype = 2, motionpath = { duration = 1,
        position = { { time = 0, val = { 0, 0 } }, { time = 1, val = { 600, 0 } } }, )";
    level.Run(start + "haslocaltimeline = true } } }", "own");
    level.Run(start + "grouptimeline = 'lifts' } } }", "led");
    level.Step(20);
    EXPECT_NEAR(level.Position("own").x, 200, 0.1f);
    level.Run("{ { Type = 'setfollowpath', looptype = 2, reversed = true } }", "own");
    level.Run("{ { Type = 'togglepathgrouptimeline' } }", "led");
    level.Step(10);
    EXPECT_NEAR(level.Position("own").x, 100, 0.1f);
    EXPECT_NEAR(level.Position("led").x, 210, 0.1f);
}

TEST(SetBrush, EqualActionsShareAGeometryThatCarriesBodies)
{
    const cHashedString geometry("STATIC_BAR_100.00_50.00_0.00_25.00_");
    TestLevel level(R"(
        item_type{ name = "block", physics = { fixed = true } }
        item{ type = "block", at = { 0, 100 },
              SpawnActions = { { Type = "setbrush", action = 1, size = { 100, 50 }, offset = { 0, 25 } } } }
        item{ type = "crate", at = { 0, 200 } })");
    const Physics::cGeo* first = Physics::cGeoManager::Instance().FindGeo(geometry);
    ASSERT_TRUE(first);
    // The second action loads, and goes with the list that fails.
    EXPECT_FALSE(level.Run(R"({ { Type = "ifthenelse", ifactions = {
        { Type = "setbrush", action = 1, size = { 100, 50 }, offset = { 0, 25 } }, { Type = "setbrush" } } } })"));
    EXPECT_FALSE(level.Run("{ { Type = 'setbrush', action = -1 } }"));
    EXPECT_EQ(Physics::cGeoManager::Instance().FindGeo(geometry), first);

    level.Step(30);
    EXPECT_NEAR(level.Position("crate").y, 166, 0.5f);
    level.Run("{ { Type = 'setbrush', action = 2 } }", "block");
    level.Step(15);
    EXPECT_LT(level.Position("crate").y, 100);
}

} // namespace
