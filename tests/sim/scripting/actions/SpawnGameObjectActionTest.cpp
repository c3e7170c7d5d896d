#include "sim/combat/CombatComponent.h"
#include "sim/core/GameItemAttributes.h"
#include "sim/core/SimEvents.h"
#include "sim/physics/PhysicsComponent.h"
#include "sim/stategraph/StateGraphInstanceState.h"
#include "support/Printers.h"
#include "support/TestLevel.h"

#include <gtest/gtest.h>

namespace
{

Vect2 VelocityOf(const Sim::cGameItem& item)
{
    return item.GetPhysics()->GetVelocity();
}

TEST(SpawnGameObject, PlacesLaunchesAndStartsTheItem)
{
    TestLevel level(R"(
        item_type{ name = "ball_w3", physics = { radius = 8 }, voices = { "squeak" } }
        state_graph{ name = "ball_w3", States = { { name = "idle" }, { name = "spin" } } }
        item{ type = "ball%WORLD%", name = "a", at = { 300, 200 }, facing = 1, speed = 100, state = "spin",
              layer = 2, sublayer = 0 })",
                    {.levelName = "3_2"});
    const Sim::cGameItem& ball = level.Item("a");
    EXPECT_EQ(ball.GetPosition(), (Vect2{300, 200}));
    EXPECT_POINT_NEAR(VelocityOf(ball), -100, 0, 0.001f);
    EXPECT_FALSE(ball.IsFacingRight());
    EXPECT_EQ(ball.GetStateGraph()->GetCurrentState(), "spin"_hash);
    EXPECT_EQ(level.StartEvents("a").at(0), "onspawn"_hash);
    EXPECT_EQ(ball.State().layer, Sim::DrawLayer::Front);
    EXPECT_EQ(ball.State().depth, -1);
    EXPECT_EQ(ball.State().voice, "squeak");
}

TEST(SpawnGameObject, AThrownItemTakesAfterItsParent)
{
    TestLevel level(R"(
        item_type{ name = "hero", type = "player", physics = { radius = 16 } }
        player{ type = "hero", at = { 500, 100 }, facing = "left" }
        item{ type = "crate", name = "left of", at = { 400, 0 }, facing = "player" }
        item{ type = "crate", name = "level", at = { 500, 0 }, facing = "player" })");
    EXPECT_TRUE(level.Item("left").IsFacingRight());
    EXPECT_FALSE(level.Item("level").IsFacingRight());

    ASSERT_TRUE(level.Run(R"({ { Type = "spawngameobject", name = "crate", Tags = "thrown", ignoreparent = false,
        offset = { 40, 10 }, speed = 100, SpawnActions = {
            { Type = "spawngameobject", name = "crate", Tags = "splinter", ignoreparent = false } } } })",
                          "player"));
    const Sim::cGameItem& thrown = level.Item("thrown");
    EXPECT_POINT_NEAR(thrown.GetPosition(), 460, 110, 0.001f);
    EXPECT_POINT_NEAR(VelocityOf(thrown), -100, 0, 0.001f);
    EXPECT_EQ(thrown.State().team, Sim::Team::Player);
    EXPECT_EQ(level.Item("splinter").State().parentId, thrown.GetId());
    EXPECT_EQ(level.Item("splinter").State().rootOwnerId, level.Player().GetId());
}

TEST(SpawnGameObject, ALeftFacingParentThrowsWhereItAims)
{
    TestLevel level(R"(
        item_type{ name = "hero", type = "player", physics = { radius = 16 }, combat = {} }
        item_type{ name = "thrower", physics = { radius = 16 }, combat = {} }
        player{ type = "hero", at = { 0, 0 } }
        item{ type = "thrower", at = { 400, 0 }, facing = "left" })");
    level.Item("thrower").GetCombat()->SetAimMode(Sim::AimMode::NearestPlayer);
    ASSERT_TRUE(level.Run(R"({
        { Type = "spawngameobject", name = "crate", Tags = "straight", ignoreparent = false, aimattarget = true,
          speed = 2000 },
        { Type = "spawngameobject", name = "crate", Tags = "lobbed", ignoreparent = false, aimattarget = true,
          speed = 2000, aimwithtrajectory = true } })",
                          "thrower"));
    EXPECT_LT(VelocityOf(level.Item("straight")).x, -1900.0f);
    EXPECT_LT(VelocityOf(level.Item("lobbed")).x, 0.0f);
    EXPECT_GT(VelocityOf(level.Item("lobbed")).y, 1900.0f);
}

TEST(SpawnGameObject, DeathActionsRunOnceAndOnlyForTheirItem)
{
    TestLevel level(R"(
        item{ type = "crate", name = "other", at = { 0, 0 } }
        item{ type = "crate", name = "doomed", at = { 0, 0 }, DeathActions = {
            { Type = "spawngameobject", name = "crate", Tags = "remains" } } })");
    const auto reportDeath = [&](const char* name) {
        Sim::cSimulation& simulation = level.Simulation();
        simulation.SendEvent(
            Sim::cDeathEvent(simulation, level.Item(name).GetId(), {}, Sim::DeathCause::Damage, Sim::kNoItem));
    };
    reportDeath("other");
    EXPECT_FALSE(level.FindItem("remains"));
    reportDeath("doomed");
    reportDeath("doomed");
    EXPECT_EQ(level.Spawn("{ type = 'crate', at = { 0, 0 } }").GetId(), level.Item("remains").GetId() + 1);
}

} // namespace
