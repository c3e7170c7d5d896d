#include "sim/core/GameItemRegistry.h"
#include "sim/physics/MotionControllers.h"
#include "sim/physics/PhysicsLevel.h"

namespace
{

using Physics::cBrush;

constexpr const char* kLift = R"(
    ball{ name = "lift", at = { 0, 0 }, physics = { gravitymultiplier = 0 },
          path = { duration = 2, haslocaltimeline = true,
                   position = { { time = 0, val = { 0, 0 } }, { time = 2, val = { 120, 0 } } } } }
    ball{ at = { 0, 20 } })";

cHashedString AddDeck()
{
    return PhysicsLevel::AddGeo("deck", {{-100, 0}, {100, 0}});
}

TEST(Brushes, ARiderIsCarriedAndLaunchedWithItsPlatform)
{
    PhysicsLevel level(kLift);
    level.Component("lift").SetAttachedBrush(AddDeck(), {});
    level.Component().DropToGround({0, 20});
    level.Step(130);
    EXPECT_NEAR(level.Position("ball").x, 120.0f, 0.2f);
    EXPECT_EQ(level.Events("ball"), Names("onland"));

    level.Component("lift").SetMotionController(nullptr);
    level.Body("lift").velocity = {200, 0};
    level.Step(2);
    level.Body().AddMove({300, 400});
    level.Step();
    EXPECT_POINT_NEAR(level.Body().velocity, 420, 400, 0.01f);
}

TEST(Brushes, AFastBrushCannotPassThroughABody)
{
    PhysicsLevel level(R"(ball{ name = "lift", at = { 0, -200 }, physics = { gravitymultiplier = 0 } }
                          ball{ at = { 0, 0 }, physics = { gravitymultiplier = 0 } })");
    level.Component("lift").SetAttachedBrush(AddDeck(), {});
    level.Body("lift").velocity = {0, 9000};
    level.Step(4);
    EXPECT_NEAR(level.Position("ball").y - level.Position("lift").y, 16.0f, 0.1f);
}

TEST(Brushes, AWalkCrossesOntoARotatedBrushAndBackWithoutAJump)
{
    PhysicsLevel level("floor{ y = 0 }  ball{ at = { 5, 16 } }");
    const cBrush& ramp = level.AddBrush(PhysicsLevel::AddGeo("ramp", {{-400, 0}, {400, 0}}), {200, 0}, 30);
    level.Step();
    ASSERT_EQ(ramp.GetIntersections().size(), 1u);
    EXPECT_NEAR(ramp.GetIntersections()[0].ownParameter, 0.5f, 1e-4f);

    const Physics::sWalkEnd ahead = level.Body().WalkSurface(295);
    EXPECT_EQ(ahead.edge.brushId, ramp.GetId());
    EXPECT_NEAR(ahead.parameter, 0.625f, 1e-4f);

    for (const float speed : {600.0f, -600.0f})
    {
        for (int tick = 0; tick < 35; ++tick)
        {
            const Vect2 before = level.Body().support.point;
            level.Body().groundSpeed = speed;
            level.Step();
            ASSERT_LE(level.Body().support.point.Distance(before), 10.01f) << tick;
        }
        EXPECT_EQ(level.Body().support.edge.brushId, speed > 0 ? ramp.GetId() : Physics::kLevelBrush);
    }
    EXPECT_EQ(level.Events("ball"), Names("onland"));
}

TEST(Brushes, RemovalErasesCrossingsAndReAddingBringsThemBack)
{
    PhysicsLevel level("floor{ y = 0 }");
    const cBrush& ground = *level.World().FindBrush(Physics::kLevelBrush);
    const std::int32_t id = level.AddBrush(AddDeck(), {0, 0}, 45).GetId();
    level.Step();
    EXPECT_EQ(ground.GetIntersections().size(), 1u);

    level.World().RemoveBrush(id);
    EXPECT_TRUE(level.World().HaveBrushesChanged());
    EXPECT_TRUE(ground.GetIntersections().empty());
    EXPECT_EQ(level.World().GetEdge({id, 0}), nullptr);

    ASSERT_NE(level.World().ReAddBrush(id), nullptr);
    level.Step();
    EXPECT_EQ(ground.GetIntersections().size(), 1u);
    level.Step();
    EXPECT_FALSE(level.World().WereIntersectionsRecomputed());
}

TEST(Brushes, AnAttachedBrushIsReusedAndGoesWithItsItem)
{
    PhysicsLevel level(R"(ball{ name = "lift", at = { 0, 0 }, physics = { fixed = true } }  ball{ at = { 0, 20 } })");
    Sim::cPhysicsComponent& lift = level.Component("lift");
    lift.SetAttachedBrush("unknown"_hash, {});
    EXPECT_EQ(lift.GetAttachedBrushId(), Physics::kNoEntity);

    lift.SetAttachedBrush(AddDeck(), {});
    const std::int32_t id = lift.GetAttachedBrushId();
    level.Step(10);
    lift.SetAttachedBrush("deck"_hash, {});
    level.Step(10);
    EXPECT_EQ(lift.GetAttachedBrushId(), id);
    EXPECT_TRUE(level.Body().IsSupportedBy(id));
    EXPECT_EQ(level.World().GetBrushOwner(id), level.Item("lift").GetId());

    level.Simulation().GetRegistry().RetireItem(level.Item("lift").GetId());
    level.Step(3);
    EXPECT_EQ(level.Events("ball"), Names("onfall", "onland", "onfall"));
}

/// A hatch whose top is at 0 for one second, then at -10 for another, and then gone.
constexpr const char* kHatch = R"(
    canim{ name = "hatch", source = [[
        sprite{ name = "lid", box = { -50, -20, 50, 0 } }
        rig{ joints = { { name = "lid" } }, labels = { { name = "open", frames = 90, keys = { {} }, meta = {
            { at = 0, till = 2, collision = { { key = 0, { -50, 0 }, { 50, 0 } }, { key = 0.5, { -50, -10 }, { 50, -10 } } } } } } } } ]] }
    ball{ name = "hatch", at = { 0, 0 }, physics = { gravitymultiplier = 0 }, viz = { sources = { "hatch" } }, anim = "open" }
    ball{ at = { 0, 40 }, physics = { mass = 2 } })";

TEST(Brushes, AnAnimationsCollisionRegionsBecomeABrush)
{
    PhysicsLevel level(kHatch);
    level.Step(50);
    EXPECT_NEAR(level.Position("ball").y, 16.0f, 0.1f);
    sValue supporting;
    level.Item("hatch").GetValue("supportingcharacter"_hash, supporting);
    EXPECT_TRUE(supporting.AsBool());

    level.Step(60);
    EXPECT_NEAR(level.Position("ball").y, 6.0f, 0.1f);
    level.Step(20);
    EXPECT_EQ(level.Component("hatch").GetDynamicBrush(), nullptr);
    EXPECT_FALSE(level.Body().supported);
}

TEST(Brushes, ABrushAndTheSensePointFollowTheirSymbols)
{
    PhysicsLevel level(R"(
        canim{ name = "crane", source = [[
            rig{ joints = { { name = "hook", at = { 200, 100 } } }, labels = { { name = "hold", frames = 90, meta = {
                { at = 0, till = 3, symbol = "hook", collision = { { { -50, 0 }, { 50, 0 } } } } } } } } ]] }
        ball{ name = "crane", at = { 0, 0 }, physics = { gravitymultiplier = 0, heightsymbol = "hook" },
              viz = { sources = { "crane" } }, anim = "hold" }
        ball{ at = { 200, 200 } })");
    level.Step(60);
    EXPECT_NEAR(level.Position("ball").y, 116.0f, 0.1f);
    EXPECT_EQ(level.Component("crane").GetSensePoint(), (Vect2{200.0f, 100.0f}));
}

TEST(Brushes, AnItemRetiredWithItsDynamicBrushTakesItAlong)
{
    PhysicsLevel level(kHatch);
    level.Step(20);
    const std::int32_t id = level.Component("hatch").GetDynamicBrush()->GetId();
    level.Simulation().GetRegistry().RetireItem(level.Item("hatch").GetId());
    level.Step(2);
    EXPECT_EQ(level.World().FindBrush(id), nullptr);
}

TEST(Brushes, ASpringSinksUntilItBearsItsRider)
{
    PhysicsLevel level(kHatch);
    level.Component("hatch").SetMotionController(std::make_unique<Sim::cSpringController>(400.0f, 30.0f));
    level.Step(55);
    EXPECT_NEAR(level.Position("hatch").y, -2.0f * Physics::kGravity / 400.0f, 0.2f);
}

TEST(Brushes, APointerHitsAnAnimationsPartsWithinATolerance)
{
    PhysicsLevel level(kHatch);
    const Sim::cGameItem& hatch = level.Item("hatch");
    EXPECT_TRUE(hatch.HitTestAnimationCollision({40, -5}, 0));
    EXPECT_FALSE(hatch.HitTestAnimationCollision({70, -10}, 0));
    EXPECT_TRUE(hatch.HitTestAnimationCollision({70, -10}, 30));
    EXPECT_FALSE(level.Item("ball").HitTestAnimationCollision({0, 40}, 100));
}

} // namespace
