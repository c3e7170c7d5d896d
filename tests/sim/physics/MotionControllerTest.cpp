#include "sim/physics/MotionControllers.h"
#include "sim/physics/PathFollowingController.h"
#include "sim/physics/PhysicsLevel.h"

namespace Sim
{
namespace
{

constexpr cHashedString kEffectPathEnd{0x9AB2C3F6u};

std::string OnPath(const std::string& keys)
{
    return "ball{ at = { 0, 0 }, physics = { fixed = true, gravitymultiplier = 0 }, path = { duration = 2, " + keys +
           ", position = { { time = 0, val = { 0, 0 } }, { time = 2, val = { 200, 0 } } } } }";
}

TEST(MotionPath, EachLoopTypeFoldsTheTimeItsOwnWay)
{
    const struct
    {
        int loopType;
        float atHalfSeconds[4];
    } cases[] = {{1, {50, 150, 200, 200}}, {2, {50, 150, 150, 50}}, {3, {50, 150, 50, 150}}, {4, {0, 0, 0, 0}}};
    for (const auto& [loopType, places] : cases)
    {
        PhysicsLevel level(OnPath("haslocaltimeline = true, looptype = " + std::to_string(loopType)));
        for (const float x : places)
        {
            level.Step(30);
            EXPECT_NEAR(level.Position("ball").x, x, 0.01f) << loopType;
            level.Step(30);
        }
    }
}

TEST(MotionPath, ReversingTurnsBackFromWhereTheItemIs)
{
    PhysicsLevel level(OnPath("haslocaltimeline = true"));
    level.Step(90);
    level.Component().GetPathFollower()->SetLoopType(LoopType::BackAndForth, true);
    level.Step(30);
    EXPECT_NEAR(level.Position("ball").x, 100.0f, 0.01f);

    level.Component().SetMotionController(nullptr);
    EXPECT_TRUE(level.Body().def.fixed);
}

TEST(MotionPath, TheFirstEventFiresAtOnceAndTheOthersOnTime)
{
    PhysicsLevel level(OnPath(R"(haslocaltimeline = true, startdelay = 0.25,
                                 events = { { time = 0.5, val = "first" }, { time = 1, val = "second" } })"));
    EXPECT_EQ(level.StepUntilEvent("ball", "first"_hash), 1);
    EXPECT_NEAR(1 + level.StepUntilEvent("ball", "second"_hash), 75, 1);
    level.Step(120);
    EXPECT_EQ(level.Events("ball"), Names("positionpathend", "first", "onfall", "positionpathbegin", "second"));
}

TEST(MotionPath, SurvivesItsSnapshotForm)
{
    PhysicsLevel level(
        OnPath(R"(grouptimeline = "lifts", aim = { { time = 0, val = 7 } }, events = { { time = 0, val = "go" } })"));
    level.Step(10);
    EXPECT_NEAR(level.Component().GetPathFollower()->GetPathAimAngle(), 7.0f - Math::kTwoPi, 1e-5f);
    ASSERT_TRUE(level.Restore(level.Save()));

    const sMotionPath& path = level.Component().GetPathFollower()->GetPath();
    EXPECT_EQ(path.groupTimeline, "lifts"_hash);
    EXPECT_EQ(path.events.at(0).name, "go"_hash);
    EXPECT_EQ(path.position.ValueAt(1.0f).x, 100.0f);
}

TEST(MotionControllers, ARadialOneCirclesAtAnySpeed)
{
    PhysicsLevel level("ball{ at = { 0, 0 }, physics = { gravitymultiplier = 0 } }");
    level.Component().SetMotionController(std::make_unique<cRadialController>(Vect2{}, 100.0f, Math::kPi));
    level.Step(151);
    EXPECT_POINT_NEAR(level.Position("ball"), 0, 100, 0.01f);
    for (const float speed : {1e30f, INFINITY})
    {
        level.Component().SetMotionController(std::make_unique<cRadialController>(Vect2{}, 100.0f, speed));
        level.Step(3);
        EXPECT_NEAR(level.Position("ball").Length(), 100.0f, 0.01f);
    }
}

TEST(MotionControllers, APullLiftsTheBodyOffTheGroundAndGivesGravityBack)
{
    PhysicsLevel level("floor{ y = 0 }  ball{ at = { 0, 16 } }");
    level.Component().SetMotionController(std::make_unique<PullToPositionController>(Vect2{300, 416}, 500.0f, 6000.0f));
    level.Step(20);
    EXPECT_POINT_NEAR(level.Body().velocity, 300, 400, 0.1f);
    level.Component().SetMotionController(nullptr);
    EXPECT_EQ(level.Body().def.gravity.y, -Physics::kGravity);
}

TEST(MotionControllers, AnEffectPathLeadsThroughWallsAndThenLetsGo)
{
    PhysicsLevel level(R"(wall{ x = 100, faces = "left", from = -500 }  ball{ at = { -50, 0 } })");
    level.Body().velocity = {600, 0};
    level.Component().SetMotionController(
        std::make_unique<FollowEffectPathController>(std::vector<Vect2>{{0, 0}, {200, 0}, {200, 300}}));
    EXPECT_NEAR(level.StepUntilEvent("ball", kEffectPathEnd), 49, 2);
    EXPECT_POINT_NEAR(level.Position("ball"), 200, 290, 15.0f);
    EXPECT_EQ(level.Component().GetMotionController(), nullptr);
    EXPECT_EQ(level.Events("ball"), Names(kEffectPathEnd, "onfall"));
}

TEST(MotionControllers, AnEffectPathThatLeavesTheLevelEndsInsideIt)
{
    PhysicsLevel level("ball{ at = { 0, 0 } }");
    level.Body().velocity = {0, 600};
    level.Component().SetMotionController(
        std::make_unique<FollowEffectPathController>(std::vector<Vect2>{{0, 5995}, {0, 7000}}));
    EXPECT_EQ(level.StepUntilEvent("ball", kEffectPathEnd), 1);
    EXPECT_EQ(level.Position("ball"), (Vect2{0, 5984}));
    EXPECT_EQ(level.Body().velocity, Vect2{});
}

TEST(MotionControllers, AStuckItemKeepsItsHeightAboveAnother)
{
    PhysicsLevel level(R"(ball{ at = { 0, 0 } }  ball{ name = "anchor", at = { 500, 0 } })");
    level.Component().SetMotionController(std::make_unique<StuckController>(level.Item("anchor").GetId(), 80.0f));
    level.Step(10);
    EXPECT_POINT_NEAR(level.Position("ball"), 0, level.Position("anchor").y + 80, 0.01f);
}

} // namespace
} // namespace Sim
