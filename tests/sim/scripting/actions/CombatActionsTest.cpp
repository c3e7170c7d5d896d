#include "sim/combat/AreaEffectManager.h"
#include "sim/movement/GrappleComponent.h"
#include "sim/physics/PhysicsComponent.h"
#include "support/Printers.h"
#include "support/sim/CombatScene.h"
#include "util/Math.h"

#include <gtest/gtest.h>

namespace
{

using namespace Sim;

TEST(HealthActions, ChangeHealthOverTimeAndRaiseItsLimit)
{
    CombatScene level("fighter{ 'bob', 0 }");
    level.Run(R"({ { Type = 'setbonushealth', health = 20 },
                   { Type = 'healthdelta', amount = -0.5, time = 0.5, aspercent = true } })",
              "bob");
    EXPECT_EQ(level.Health("bob"), 100.0f);
    level.Step(40);
    EXPECT_NEAR(level.Health("bob"), 40.0f, 0.01f);
    level.Run("{ { Type = 'healthdrain', drain = 30 } }", "bob");
    level.Step(30);
    EXPECT_NEAR(level.Health("bob"), 25.0f, 0.01f);
}

TEST(AuraAction, SwitchesOnAndOff)
{
    CombatScene level("fighter{ 'hero', 0 } fighter{ 'bob', 100 }");
    for (const char* operation : {"5", "nil", "1"})
    {
        level.Run(R"({ { Type = 'auraaction', radius = 200, hitsenemies = true, enterevent = 'in', exitevent = 'out',
                         action = )" +
                      std::string(operation) + " } }",
                  "hero");
        level.Step(2);
    }
    EXPECT_EQ(level.Events("bob"), Names("in", "out"));
}

TEST(GrappleActions, HitEitherPartnerAndThrowTheHeldOne)
{
    CombatScene level(R"(fighter_type{ name = "wrestler", grapple = { canbegrappled = true, grapplenode = "hold" } }
                         fighter{ "hero", 0, type = "wrestler" } fighter{ "bob", 100, type = "wrestler" })");
    level.Item("hero").GetGrapple()->AttachItem(2, &level.Item("bob"), false);
    level.Run(R"({ { Type = 'hitgrapplepartner', damage = { damage = 99 } },
                   { Type = 'hitgrapplepartner', slot = 2, damage = { damage = 10 } },
                   { Type = 'hitgrapplepartner', slot = 2, damage = { damage = 3 }, hitbygrapplee = true },
                   { Type = 'releasegrapplee', slot = 2, state = 'idle', event = 'onthrown',
                     knockbackangle = 0, knockbackspeed = 500 } })",
              "hero");
    EXPECT_EQ(level.Health("bob"), 90.0f);
    EXPECT_EQ(level.Health("hero"), 97.0f);
    EXPECT_EQ(level.CountEvents("bob", "hitbygrappler"_hash), 1);
    EXPECT_EQ(level.CountEvents("hero", "hitbygrapplee"_hash), 1);
    EXPECT_EQ(level.Events("bob").back(), "onthrown"_hash);
    EXPECT_FALSE(level.Item("bob").GetGrapple()->IsHeld());
    ASSERT_TRUE(level.Combat("bob").ApplyKnockback());
    EXPECT_POINT_NEAR(level.Item("bob").GetPhysics()->Body().requestedVelocity, -500, 0, 0.01f);
}

TEST(ShootAction, FiresFromTheBoneAlongTheAim)
{
    CombatScene level("fighter{ 'hero', 0, facing = 'left' } fighter{ 'left', -300 } fighter{ 'right', 300 }");
    level.Combat("hero").SetFixedAimAngle(Math::kPi);
    const auto shoot = [&](const std::string& keys) {
        level.Run("{ { Type = 'shoot', bone = 'gun', basewidth = 4, spread = 0, damage = { damage = 10 }, " + keys +
                      " } }",
                  "hero");
        level.Step();
    };
    shoot("");
    shoot("offset = { 0, 100 }");
    EXPECT_EQ(level.Health("left"), 90.0f);
    EXPECT_EQ(level.Health("right"), 100.0f);
}

TEST(AimActions, KeepOneAimerForEachBoneAndTurnALockedAim)
{
    CombatScene level("fighter{ 'bob', 0, facing = 'left' }");
    level.Run(R"({ { Type = 'addaimer', aimbone = { name = 'gun' }, bones = { { name = 'gun' } }, time = 1 },
                   { Type = 'addaimer', aimbone = { name = 'gun' }, time = 2 },
                   { Type = 'addaimer', aimbone = { name = 'gun', skip = 1 } } })",
              "bob");
    ASSERT_EQ(level.Item("bob").GetAimers().size(), 2u);
    EXPECT_EQ(level.Item("bob").GetAimers()[0].time, 1.0f);

    level.Combat("bob").SetFixedAimAngle(0.5f);
    const float before = level.Combat("bob").GetAimAngle();
    level.Run(R"({ { Type = 'clearaimers' }, { Type = 'setaimtarget', action = 5, angle = 0.1 },
                   { Type = 'setaimtarget', action = 8 } })",
              "bob");
    EXPECT_TRUE(level.Item("bob").GetAimers().empty());
    EXPECT_NEAR(level.Combat("bob").GetAimAngle(), before - 0.1f, 0.001f);
}

TEST(AreaEffectActions, DynamicEffectIsPlacedOnTheSubjectAndSwitchedByTag)
{
    CombatScene level("fighter{ 'bob', 1000 }");
    level.Run(R"({ { Type = 'addareaeffect', Tags = { 'smoke' }, dynamic = true, timetolive = 9, applytomob = true,
                     region = { Type = 3, Radius = 50 }, enterevent = 'in', exitevent = 'out' } })",
              "bob");
    level.Step();
    for (const char* operation : {"DISABLE", "enable", "melt", "kill"})
    {
        level.Run("{ { Type = 'updateareaeffect', tag = 'smoke', action = '" + std::string(operation) + "' } }");
        level.Step();
    }
    EXPECT_EQ(level.Events("bob"), Names("in", "out", "in"));
    EXPECT_FALSE(level.Simulation().GetAreaEffectManager()->IsPointInTaggedEffect({1000, 16}, "smoke"_hash));
    EXPECT_EQ(level.Log().Count("cUpdateAreaEffectAction - Invalid Action String [melt]"), 1);
}

} // namespace
