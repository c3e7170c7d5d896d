#include "sim/physics/PhysicsLevel.h"

namespace
{

TEST(PhysicsComponent, LeansWithTheSlopeAndMirrorsWhenItTurns)
{
    PhysicsLevel level(R"(edges{ { -400, -300 }, { 400, 300 }, tags = "fg metal" }
                          ball{ at = { -9.59, 12.79 }, physics = { height = 100, scale = 2 }, state = "halfheight" })");
    const float slope = std::atan2(3.0f, 4.0f);
    level.Step();
    const float leanToGo = -slope - level.Component().GetLeanAngle();
    level.Step();
    EXPECT_NEAR(-slope - level.Component().GetLeanAngle(), leanToGo * std::pow(1.0f - 5.0f / 60.0f, 2.0f), 1e-4f)
        << "the body and then the state graph each lean it once a tick";
    level.Step(60);

    for (const bool right : {true, false})
    {
        level.Item("ball").SetValue("facing"_hash, sValue(right));
        EXPECT_NEAR(level.Value("supportangle").AsFloat(), right ? slope : -slope, 1e-4f);
        EXPECT_EQ(level.Value("facingdownhill").AsBool(), !right);
        EXPECT_EQ(level.Component().IsFacingPoint({100, 100}), right);
        EXPECT_POINT_NEAR(level.Component().GetSensePoint() - level.Position("ball"), -60, 80, 0.01f);
        EXPECT_NEAR(level.Value("distancetoedge").AsFloat(), 500.0f, 0.1f);
    }
    bool onMetal = false;
    EXPECT_TRUE(level.Item("ball").QueryBool("ground"_hash, "metal"_hash, onMetal) && onMetal);
    EXPECT_EQ(level.Item("ball").State().layer, Sim::DrawLayer::Front);
}

TEST(PhysicsComponent, AFlyingItemCanPointAlongItsVelocity)
{
    PhysicsLevel level(R"(ball{ at = { 0, 0 }, physics = { gravitymultiplier = 0 }, state = "rotatetospeed" })");
    level.Body().velocity = {-300, 400};
    level.Step();
    EXPECT_POINT_NEAR(level.Component().GetTransform().TransformVector({1, 0}), -0.6, 0.8, 1e-4f);
    EXPECT_FALSE(level.Component().IsFacingRight());
}

TEST(PhysicsComponent, ThrustAndDragBalance)
{
    PhysicsLevel level(R"(ball{ at = { 0, 0 }, facing = "left", physics = { dragcoefficient = -0.01 } })");
    level.Item("ball").SetValue("ignoregravity"_hash, sValue(true));
    level.Component().SetThrust({900, 0});
    level.Step(180);
    EXPECT_POINT_NEAR(level.Body().velocity, -300, 0, 0.1f);

    EXPECT_TRUE(level.Component().SetValue("gravitymodifier"_hash, sValue(0.5f)));
    EXPECT_EQ(level.Body().def.gravity.y, -Physics::kGravity / 2);
    EXPECT_FALSE(level.Component().SetValue("gravitymodifier"_hash, sValue(true)));
    EXPECT_EQ(level.Body().def.gravity.y, -Physics::kGravity);
}

TEST(PhysicsComponent, PlacementStopsAtWallsAndFindsTheGround)
{
    PhysicsLevel level(R"(floor{ y = 0, from = -5000 }  wall{ x = 500, faces = "left" }  ball{ at = { 0, 100 } })");
    level.Component().SetPosition({900, 100}, true);
    EXPECT_POINT_NEAR(level.Position("ball"), 484, 100, 0.01f);
    level.Component().DropToGround({-3900, -100});
    EXPECT_POINT_NEAR(level.Position("ball"), -3900, 16, 0.01f);
    EXPECT_NEAR(level.Value("distancetobackedge").AsFloat(), 100.0f, 0.01f) << "the level ends before the floor does";
}

TEST(PhysicsComponent, PredictsItsLanding)
{
    PhysicsLevel level("floor{ y = 0 }  ball{ at = { 0, 1000 } }");
    level.Body().velocity = {300, 0};
    level.Step();
    EXPECT_NEAR(level.Value("timetolanding").AsFloat(), 0.66f, 0.02f);
    EXPECT_NEAR(level.Component().GetPredictedPosition(0.5f).x, 155.0f, 0.1f);
    level.Step(60);
    EXPECT_EQ(level.Value("timetolanding").AsFloat(), 0.0f);
}

TEST(PhysicsComponent, ATimedMoveArrivesOnTime)
{
    PhysicsLevel level(R"(floor{ y = 0 }  ball{ at = { 0, 16 } }  ball{ name = "post", at = { 300, 16 } })");
    level.Component().StartMoveToItem(level.Item("post"), 100, 0.501f, false);
    level.Step(32);
    EXPECT_NEAR(level.Position("ball").x, 200.0f, 1.0f);
    EXPECT_FALSE(level.Component().IsMoveActive());

    level.Component().StartMoveToPoint({300, 16}, 50, 0.5f, true);
    level.Step(32);
    EXPECT_NEAR(level.Position("ball").x, 200.0f, 1.0f) << "it was never too close";
    EXPECT_TRUE(level.Item("post").IsSurfaceConnectedTo(level.Component()));
}

TEST(PhysicsComponent, ATetherHoldsTheBodyBesideAnotherItem)
{
    PhysicsLevel level(R"(floor{ y = 0 }  ball{ at = { 0, 16 } }  ball{ name = "cart", at = { 100, 16 } })");
    level.Component().SetTether(&level.Item("cart"), 60);
    level.Step(2);
    EXPECT_NEAR(level.Position("ball").x, 40.0f, 0.01f);
}

TEST(PhysicsComponent, PushesCharactersOfOtherTeamsAside)
{
    const struct
    {
        std::string pusher;
        std::string pushed;
        float end;
    } cases[] = {{"push", "", 66}, {"", "", 10}, {"push", "cantbepushed", 10}, {"blockpass", "cantbepushed", 66}};
    for (const auto& [pusher, pushed, end] : cases)
    {
        PhysicsLevel level("floor{ y = 0 }  ball{ at = { 0, 16 }, physics = { pushradius = 50 }, state = '" + pusher +
                           "' }  ball{ name = 'other', kind = 'ai', at = { 10, 16 }, state = '" + pushed + "' }");
        level.Item("ball").State().team = Sim::Team::Player;
        level.Item("other").State().team = Sim::Team::Enemy;
        level.Step();
        EXPECT_LE(level.Position("other").x, 26.01f);
        level.Step(10);
        EXPECT_NEAR(level.Position("other").x, end, 0.01f) << pusher << ' ' << pushed;
        EXPECT_EQ(level.CountEvents("other", "waspushed"_hash) > 0, end != 10);
    }
}

TEST(PhysicsComponent, ParkedAndFrozenBodiesStayPutAndAQuickSaveKeepsThePose)
{
    PhysicsLevel level(R"(ball{ at = { 0, 500 }, facing = "left" })");
    level.Component().SetParked(true);
    level.Step(5);
    EXPECT_EQ(level.Position("ball").y, 500.0f);

    level.Item("ball").Freeze(1.0f);
    level.Step();
    level.Component().SetParked(false);
    level.Step(5);
    EXPECT_EQ(level.Position("ball").y, 500.0f);

    const auto save = level.Save();
    level.Component().SetFacingRight(true);
    level.Step(90);
    ASSERT_TRUE(level.Restore(save));
    EXPECT_EQ(level.Position("ball"), (Vect2{0, 500}));
    EXPECT_FALSE(level.Component().IsFacingRight());
}

} // namespace
