#include "sim/combat/CombatComponent.h"
#include "sim/movement/AcrobaticsComponent.h"
#include "sim/movement/AcrobaticsManager.h"
#include "sim/movement/MovementFixture.h"

using namespace Sim;

namespace
{

class AcrobatLevel : public TestLevel
{
public:
    explicit AcrobatLevel(const std::string& scene)
        : TestLevel(kMovementLua + R"(
            state_graph{ name = "acrobat", States = {
                state("idle", CAN_SHIMMY .. " " .. CAN_GRAB, { onshimmystart = "shimmy", [GRABBED] = "hang" }),
                state("shimmy", "onshimmy"), state("hang", HANGING), state("pulled", PULLED) } }
            item_type{ name = "acrobat", type = "player", physics = { radius = 20 }, combat = {}, acrobatics = {
                canswing = true, swinggrabradius = 50, mindangledist = 100, grappleropeeffect = "rope",
                canshimmyhoriz = true } }
            item_type{ name = "lamp", physics = { fixed = true } } )" +
                    scene)
    {
        Step(30);
    }

    void Do(const std::string& action, const char* subject = "player")
    {
        ASSERT_TRUE(Run("{ { " + action + " } }", subject));
    }

    cAcrobaticsComponent& Acrobatics(const char* name = "player") const { return *Item(name).GetAcrobatics(); }
    cAcrobaticsManager& Points() const { return *Simulation().GetAcrobaticsManager(); }
};

const std::string kHanging = "swing_point{ at = { 0, 500 } }  player{ type = 'acrobat', at = { 0, 560 } } ";
const std::string kStanding = "floor{}  player{ type = 'acrobat', at = { 0, 20 } } ";

TEST(SwingPointActions, OnlyTheNewestOfAnItemsPointsIsRemoved)
{
    AcrobatLevel level("item{ type = 'lamp', at = { 100, 500 }, facing = 'left' }");
    level.Do("Type = 'addswing', offset = { 10, 0 }, tags = { 'iron' }", "lamp");
    level.Do("Type = 'addswing'", "lamp");
    level.Do("Type = 'removeswing'", "lamp");
    ASSERT_EQ(level.Points().GetSwingPoints().size(), 1u);
    EXPECT_EQ(level.Points().GetSwingPoints()[0]->position, (Vect2{90, 500}));
}

TEST(SwingPointActions, PerchedCharacterDanglesDescendsAndClimbsBack)
{
    AcrobatLevel level(kHanging);
    level.Do("Type = 'perchpointdangle', type = 1");
    level.Step(90);
    EXPECT_NEAR(level.Position("player").y, 400.0f, 5.0f);
    level.Do("Type = 'perchpointdangle', type = 3, maxspeed = -60");
    level.Step(60);
    EXPECT_NEAR(level.Position("player").y, 340.0f, 5.0f);

    level.Do("Type = 'perchpointdangle', type = 2, maxspeed = 300, accel = 3000");
    EXPECT_FALSE(level.Acrobatics().IsDangling());
    EXPECT_GT(level.StepUntil([&] { return level.Position("player").y > 480.0f; }, 60), 20);
    level.Do("Type = 'perchpointdangle', type = 4");
    level.Step(10);
    EXPECT_EQ(level.Position("player"), (Vect2{0, 500}));
}

TEST(SwingPointActions, BodyIsStrungUpFromItsParentsPointAtItsPresentDistance)
{
    AcrobatLevel level(kHanging);
    cGameItem& body = level.Spawn("{ type = 'acrobat', name = 'body', at = { 0, 250 } }");
    body.State().parentId = level.Player().GetId();
    body.GetCombat()->SetDead(true);
    level.Do("Type = 'hangfromswingpoint', source = 1, distance = -1", "body");
    EXPECT_FALSE(level.Acrobatics("body").IsSwinging());
    level.Do("Type = 'hangfromswingpoint', source = 2, distance = -1", "body");
    EXPECT_EQ(ValueOf(body, "dangledistance"_hash).AsFloat(), 250.0f);
    EXPECT_EQ(level.Points().FindSwingPoint(0)->holder, level.Player().GetId());
}

TEST(SwingPointActions, PullClaimsAFreePointAndSparesAHeldOne)
{
    AcrobatLevel level(
        kHanging + "swing_point{ at = { 600, 300 } }  floor{}  item{ type = 'acrobat', name = 'b', at = { 300, 20 } }");
    level.Item("b").GoToState("pulled"_hash);
    for (const AcrobaticNodeId point : {0, 1})
    {
        level.Acrobatics("b").SetTargetSwingPoint(point);
        level.Do("Type = 'pulltoswingpoint', accel = 3000", "b");
        EXPECT_EQ(level.Points().FindSwingPoint(point)->holder == level.Item("b").GetId(), point == 1);
    }
    EXPECT_GT(level.StepUntil([&] { return level.Position("b").Distance({600, 300}) < 50.0f; }, 90), 0);
}

TEST(AcrobaticActions, RopeGoesToThePointOrFromTheRootOwnerToTheSubject)
{
    AcrobatLevel level(kHanging + "item{ type = 'lamp', at = { 300, 100 }, layer = 0 }");
    const auto& effects = level.External().effects;
    level.Do("Type = 'attachrope', target = 1, layer = 2, ownerbone = { name = 'hand' }");
    level.Step(2);
    EXPECT_EQ(effects.at(0).points, (std::vector<Vect2>{{0, 500}}));
    EXPECT_EQ(effects[0].params.layer, DrawLayer::Front);
    level.Do("Type = 'attachrope'");
    EXPECT_FALSE(effects[0].alive);

    level.Item("lamp").State().rootOwnerId = level.Player().GetId();
    level.Do("Type = 'attachrope', target = 4, ownerbone = { name = 'hand' }", "lamp");
    level.Step(2);
    EXPECT_EQ(effects.at(1).points, (std::vector<Vect2>{{300, 100}}));
    EXPECT_EQ(effects[1].params.layer, DrawLayer::Back);
}

TEST(AcrobaticActions, OverhangIsPassedOnTheSideThatContactAndFacingChoose)
{
    AcrobatLevel level(kStanding + "solid{ rect = { -30, 60, 200, 10 } }");
    level.Do("Type = 'jumpoverhang', distance = 20, height = 80");
    EXPECT_POINT_NEAR(level.Position("player"), 0, 100, 0.1f);

    level.Do("Type = 'teleport', target = { 0, 20 }");
    level.Player().GetPhysics()->SetFacingRight(false);
    level.Do("Type = 'jumpoverhang', distance = 20, height = 80");
    EXPECT_LT(level.Position("player").y, 60.0f) << "the way out to the right is under the slab";
}

TEST(AcrobaticActions, BridgeIsSwappedForItsUnderside)
{
    AcrobatLevel level("solid{ rect = { -200, -10, 400, 10 } }  player{ type = 'acrobat', at = { 0, 20 } }");
    level.Do("Type = 'switchbridgeside', distance = 40");
    EXPECT_POINT_NEAR(level.Position("player"), 0, -30, 0.1f);
}

TEST(AcrobaticActions, PullTakesTheBodyToItsAim)
{
    AcrobatLevel level(kHanging + "floor{}  item{ type = 'acrobat', name = 'b', at = { 300, 20 } }");
    level.Item("b").GetCombat()->SetAimMode(AimMode::NearestPlayer);
    level.Do("Type = 'pulltoposition', accel = 3000", "b");
    EXPECT_GT(level.StepUntil([&] { return level.Position("b").Distance({0, 500}) < 100.0f; }, 90), 0);
}

TEST(MovementActions, BlinkAndAimedLaunchFollowTheStickAndStopAtWalls)
{
    AcrobatLevel level(kStanding + "wall{ x = -150, faces = 'right' }");
    level.Player().GetPhysics()->SetFacingRight(false);
    level.Do("Type = 'blink', distance = 100");
    EXPECT_POINT_NEAR(level.Position("player"), -100, 20, 0.1f);
    level.Do("Type = 'blink', distance = 100");
    EXPECT_POINT_NEAR(level.Position("player"), -130, 20, 0.1f);

    level.Player().GetPhysics()->SetFacingRight(true);
    level.SetStick(2.5f);
    level.Step();
    level.Do("Type = 'setspeed', action = 8, speed = { 500, 0 }");
    const Vect2 launch = BodyOf(level.Player()).requestedVelocity;
    EXPECT_NEAR(launch.Angle(), 2.5f, 0.05f) << "the way that the stick points in the world";
    EXPECT_NEAR(launch.Length(), 500.0f, 0.01f);
}

TEST(MovementActions, ShimmyMovesNeedALedgeInHand)
{
    AcrobatLevel level(R"(shimmy{ from = { -500, 100 }, to = { 500, 100 } }  floor{ y = -100 }
        player{ type = "acrobat", at = { 0, 130 }, facing = "left" }  item{ type = "acrobat", name = "b", at = { 900, -80 } })");
    for (const char* name : {"player", "b"})
    {
        level.Do("Type = 'shimmyreposition', offset = { 30, 0 }", name);
        level.Do("Type = 'setspeed', action = 7, speed = { 60, 0 }", name);
    }
    level.Step(60);
    EXPECT_NEAR(level.Position("player").x, -30.0f, 2.0f);
    EXPECT_EQ(level.Position("b").x, 900.0f);
}

TEST(MovementActions, WalkerBrakesOnRequestAndIsFetchedAtRest)
{
    AcrobatLevel level("floor{}  player{ type = 'crate', at = { 0, 16 } }  item{ type = 'lamp', at = { 900, 300 } }");
    const Physics::cDynamicObject& body = BodyOf(level.Player());
    level.Do("Type = 'setspeed', action = 1, speed = { 300, 0 }");
    level.Step(10);
    EXPECT_EQ(body.groundSpeed, 300.0f);
    level.Do("Type = 'setspeed', action = 4");
    level.Step();
    EXPECT_LT(body.groundSpeed, 300.0f);

    level.Do("Type = 'teleportcharactertoitem'", "lamp");
    EXPECT_EQ(body.position, (Vect2{900, 300}));
    EXPECT_EQ(body.velocity, Vect2{});
}

} // namespace
