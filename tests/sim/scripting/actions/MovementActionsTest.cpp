#include "sim/core/GameItem.h"
#include "sim/physics/PhysicsComponent.h"
#include "support/Printers.h"
#include "support/TestLevel.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace
{
Physics::cDynamicObject& Crate(const TestLevel& level)
{
    return level.Item("crate").GetPhysics()->Body();
}

TEST(MovementActions, LaunchesFollowTheFacingAndAddUp)
{
    const std::pair<std::string, Vect2> cases[] = {
        {"{ Type = 'setspeed', action = 0, speed = { 100, 300 } }", {-100, 300}},
        {"{ Type = 'setspeed', action = 0, speed = { 1, 200 } }, { Type = 'setspeed', action = 0, speed = { 2, 300 } }",
         {-3, 500}},
        {"{ Type = 'setspeed', action = 5, speed = { 100, 300 } }", {-160, 300}},
        {"{ Type = 'setspeed', action = 3, speed = { 0.5, 0 } }, { Type = 'setspeed', action = 5, speed = { 0, 300 } }",
         {-30, 300}},
        {"{ Type = 'setspeed', action = 6 }", {0, 960}},
    };
    for (const auto& [actions, velocity] : cases)
    {
        TestLevel level("floor{} item{ type = 'crate', at = { 0, 16 }, facing = 'left' }");
        level.Step(5);
        level.Run("{ { Type = 'setspeed', action = 1, speed = { 60, 0 } } }", "crate");
        level.Step(5);
        ASSERT_TRUE(level.Run("{" + actions + "}", "crate"));
        level.Step();
        EXPECT_EQ(Crate(level).velocity, velocity) << actions;
    }
}

TEST(MovementActions, SetSpeedNeedsAKnownAction)
{
    TestLevel level("");
    EXPECT_FALSE(level.Run("{ { Type = 'setspeed' } }"));
    EXPECT_FALSE(level.Run("{ { Type = 'setspeed', action = 9 } }"));
}

TEST(MovementActions, TeleportStopsTheBodyAndMayGroundIt)
{
    TestLevel level("floor{} item{ type = 'crate', at = { 0, 900 } }");
    level.Step(10);
    level.Run("{ { Type = 'teleport', target = { 300, 500 }, PlaceOnGround = false } }", "crate");
    EXPECT_EQ(level.Position("crate"), (Vect2{300, 500}));
    EXPECT_EQ(Crate(level).velocity, Vect2{});
    level.Run("{ { Type = 'teleport', target = { 600, 500 } } }", "crate");
    EXPECT_EQ(level.Position("crate"), (Vect2{600, 16}));
}

TEST(MovementActions, OnlyOneWayFloorsAreDroppedThroughAndPhasedThrough)
{
    TestLevel level(
        "floor{} platform{ from = { -200, 100 }, to = { 200, 100 } } item{ type = 'crate', at = { 0, 116 } }");
    for (int drop = 0; drop < 2; ++drop)
    {
        level.Step(30);
        level.Run("{ { Type = 'jumpdown' } }", "crate");
    }
    level.Step(30);
    EXPECT_NEAR(level.Position("crate").y, 16.0f, 0.1f);

    level.Run("{ { Type = 'teleport', target = { 0, 150 } }, { Type = 'onewayphase', dir = { 0, -1 } } }", "crate");
    EXPECT_NEAR(level.Position("crate").y, 92.0f, 0.1f);
}
} // namespace
