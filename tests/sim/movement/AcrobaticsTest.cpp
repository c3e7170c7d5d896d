#include "sim/movement/AcrobaticsComponent.h"
#include "sim/movement/AcrobaticsManager.h"
#include "sim/movement/MovementFixture.h"
#include "sim/movement/MovementNames.h"

using namespace Sim;
using namespace Sim::Movement;

namespace
{

const std::string kAcrobat = kMovementLua + R"(
    state_graph{ name = "acrobat", States = {
        state("idle", CAN_SHIMMY .. " " .. CAN_GRAB, { onshimmystart = "shimmy", [GRABBED] = "hang" }),
        state("shimmy", "onshimmy"), state("hang", HANGING, { [LET_GO] = "limp" }),
        state("pulled", PULLED), state("limp") } }
    item_type{ name = "acrobat", type = "player", physics = { radius = 16 }, acrobatics = {
        canshimmyvert = true, canshimmyhoriz = true, shimmyoffset = { 0, 30 }, shimmygraboffset = { 0, 30 },
        ziplinespeed = 600, canswing = true, swinggrabradius = 50, swingoffset = { 0, 20 }, mindangledist = 100,
        grappleropeeffect = "rope", grappleropebone = { name = "hand" }, swingropeoffset = { 0, -5 } } }
    item_type{ name = "lamp", physics = { fixed = true } }
    floor{ y = -3000 }
)";

cAcrobaticsManager& Manager(const TestLevel& level)
{
    return *level.Simulation().GetAcrobaticsManager();
}

cAcrobaticsComponent& Acrobatics(const TestLevel& level, std::string_view name = "acrobat")
{
    return *level.Item(name).GetAcrobatics();
}

} // namespace

TEST(Shimmy, ZipLineSpeedsUpDownhillToItsLimit)
{
    TestLevel level(kAcrobat + R"(shimmy{ from = { -1000, 200 }, to = { 1000, -200 }, tags = "zipline" }
                                  item{ type = "acrobat", at = { 0, -25 }, facing = "left" })");
    const Vect2& velocity = BodyOf(level.Item("acrobat")).velocity;
    ASSERT_GT(level.StepUntilEvent("acrobat", "onshimmystart"_hash), 0);
    EXPECT_TRUE(level.Item("acrobat").IsFacingRight());
    EXPECT_NEAR(velocity.Length(), 480.0f, 0.01f);
    EXPECT_NEAR(ValueOf(level.Item("acrobat"), "getshimmyangle"_hash).AsFloat(), -std::atan(0.2f), 1e-5f);
    level.Step();
    EXPECT_NEAR(velocity.Length(), 495.696f, 0.01f);
    level.Step(7);
    EXPECT_NEAR(velocity.Length(), 605.568f, 0.01f);
    level.Step(20);
    EXPECT_NEAR(velocity.Length(), 605.568f, 0.01f);

    level.Step(120);
    EXPECT_LT(level.Position("acrobat").Distance({1000, -230}), 1.01f);
}

TEST(Shimmy, LedgeIsGrabbedOnlyOnTheWayDownAndEndsTheWalk)
{
    TestLevel level(kAcrobat +
                    R"(shimmy{ from = { -50, 100 }, to = { 50, 100 } }  item{ type = "acrobat", at = { 0, 0 } })");
    cGameItem& acrobat = level.Item("acrobat");
    BodyOf(acrobat).velocity = {0, 1200};
    EXPECT_GT(level.StepUntilEvent("acrobat", "onshimmystart"_hash), 20);

    Acrobatics(level).SetShimmySpeed(300);
    level.Step(30);
    EXPECT_LT(acrobat.GetPosition().Distance({50, 70}), 1.01f);
    EXPECT_FALSE(Is(acrobat, "canshimmyforward"_hash));
    acrobat.GetPhysics()->SetFacingRight(false);
    EXPECT_TRUE(Is(acrobat, "canshimmyforward"_hash));

    acrobat.GoToState("limp"_hash);
    level.Step(30);
    EXPECT_FALSE(Is(acrobat, "isshimmying"_hash));
    EXPECT_LT(acrobat.GetPosition().y, -200.0f);
}

TEST(Shimmy, LadderIsCaughtAlongsideAndClimbedToItsTop)
{
    TestLevel level(kAcrobat + R"(shimmy{ from = { 0, -200 }, to = { 0, 200 }, tags = FACE_LADDER }
        item{ type = "acrobat", at = { 90, 0 } }  item{ type = "acrobat", name = "far", at = { 100, 0 } })");
    cGameItem& acrobat = level.Item("acrobat");
    level.Step(3);
    EXPECT_TRUE(Is(acrobat, "onverticalshimmy"_hash));
    EXPECT_FALSE(acrobat.IsFacingRight());
    EXPECT_FALSE(Is(level.Item("far"), "isshimmying"_hash));

    Acrobatics(level).SetShimmySpeed(500);
    level.Step(60);
    EXPECT_TRUE(Is(acrobat, cHashedString{0x648EFC94}));
    EXPECT_FALSE(Is(acrobat, cHashedString{0xB963E490}));
    EXPECT_LT(acrobat.GetPosition().Distance({0, 170}), 1.01f);
}

TEST(Shimmy, LadderConditionIsAskedOfEveryLadderWhereverTheCharacterIs)
{
    // Draws one number and never holds.
    const std::string picky =
        kAcrobat +
        R"(item_type{ name = "picky", type = "player", physics = { radius = 16 }, stategraph = { statefile = "acrobat" },
        acrobatics = { canshimmyvert = true, canshimmyhoriz = true, shimmycondition =
            { type = 4, lnode = { type = 21, minval = 0, maxval = 0 }, rnode = { type = 16, val = 1 } } } }
        item{ type = "picky", at = { 0, 0 } })";
    const auto drawsInATick = [](const std::string& lua) {
        TestLevel level(lua);
        level.Step(2);
        cRandom& random = level.Simulation().GetRandom();
        cRandom counter = random;
        level.Step();
        int draws = 0;
        for (; counter.state != random.state && draws < 64; ++draws)
            counter.Next();
        return draws;
    };
    const std::string farLadders = R"(shimmy{ from = { 2000, -200 }, to = { 2000, 200 } }
        shimmy{ from = { -1000, 500 }, to = { 1000, 500 } }  shimmy{ from = { -2000, -200 }, to = { -2000, 200 } })";
    EXPECT_EQ(drawsInATick(picky + farLadders) - drawsInATick(picky), 2);
}

TEST(SwingPoint, DangleShortensAndEndsWithThePointsOwner)
{
    TestLevel level(kAcrobat + R"(item{ type = "lamp", at = { 0, 500 } }  item{ type = "acrobat", at = { 0, 600 } })");
    cGameItem& acrobat = level.Item("acrobat");
    const AcrobaticNodeId id = Manager(level).AddSwingPoint(false, {}, &level.Item("lamp"), {10, 0}).id;
    ASSERT_GT(level.StepUntilEvent("lamp", kGrabbedSwingPointEvent), 0);
    EXPECT_EQ(acrobat.GetPosition(), (Vect2{10, 480}));

    Acrobatics(level).StartDangle(200);
    Acrobatics(level).SetDangleSpeed(50);
    EXPECT_FALSE(Acrobatics(level).CanDangle());
    level.Step(60);
    EXPECT_NEAR(ValueOf(acrobat, "dangledistance"_hash).AsFloat(), 150.0f, 0.01f);
    level.Step(61);
    EXPECT_EQ(ValueOf(acrobat, "dangledistance"_hash).AsFloat(), 100.0f);

    level.Item("lamp").GetPhysics()->SetPosition({2000, 500}, false);
    level.Step(2);
    EXPECT_EQ(acrobat.GetPosition(), (Vect2{2010, 400}));

    Destroy(level, "lamp");
    level.Step(30);
    EXPECT_EQ(Manager(level).FindSwingPoint(id), nullptr);
    EXPECT_EQ(level.CountEvents("acrobat", kLeftSwingPointEvent), 1);
    EXPECT_LT(acrobat.GetPosition().y, 200.0f);
}

TEST(SwingPoint, HeldPointIsPassedByAndFreedWithItsHolder)
{
    TestLevel level(kAcrobat + R"(swing_point{ at = { 0, 0 } }
        item{ type = "acrobat", at = { 0, 50 } }  item{ type = "acrobat", name = "late", at = { 0, 200 } })");
    level.Step(40);
    const sSwingPoint& point = *Manager(level).FindSwingPoint(0);
    EXPECT_EQ(point.holder, level.Item("acrobat").GetId());
    EXPECT_EQ(level.CountEvents("late", kGrabbedSwingPointEvent), 0);

    Acrobatics(level).StartDangle(100);
    Destroy(level, "acrobat");
    level.Step();
    EXPECT_EQ(point.holder, kNoItem);
    EXPECT_EQ(point.hanger, kNoItem);
}

TEST(SwingPoint, FormerHolderNeverWipesTheNewClaim)
{
    TestLevel level(kAcrobat + R"(swing_point{ at = { 900, 0 } }  swing_point{ at = { 1800, 0 } }
        for _, name in ipairs{ "first", "second", "third" } do item{ type = "acrobat", name = name, at = { 0, 0 } } end)");
    cAcrobaticsManager& manager = Manager(level);
    for (const char* name : {"first", "second", "third"})
    {
        level.Item(name).GoToState("pulled"_hash);
        manager.OccupyNode(0, level.Item(name).GetId());
    }
    manager.OccupyNode(1, level.Item("first").GetId());
    level.Item("second").GoToState("limp"_hash);
    level.Step();
    EXPECT_EQ(manager.FindSwingPoint(0)->holder, level.Item("third").GetId());

    // Both the holder and a former holder name the point when it goes.
    manager.OccupyNode(0, level.Item("first").GetId());
    EXPECT_EQ(manager.FindSwingPoint(1)->holder, kNoItem);
    manager.RemoveSwingPoint(0);
    level.Step();
    manager.OnLevelStart();
    level.Step();
    EXPECT_EQ(manager.GetSwingPoints().size(), 2u);
}

TEST(SwingPoint, OnlyAnItemsNewestPointFollowsIt)
{
    TestLevel level(kAcrobat + R"(item{ type = "acrobat", at = { 0, 0 } })");
    cAcrobaticsManager& manager = Manager(level);
    cGameItem& owner = level.Item("acrobat");
    const sSwingPoint& older = manager.AddSwingPoint(false, {}, &owner, {0, 500});
    const sSwingPoint& newer = manager.AddSwingPoint(false, {}, &owner, {0, 600});
    owner.GetPhysics()->SetPosition({2000, 0}, false);
    level.Step();
    EXPECT_EQ(older.position.x, 0.0f);
    EXPECT_EQ(newer.position.x, 2000.0f);

    manager.RemoveSwingPoint(older.id);
    EXPECT_EQ(manager.FindOwnedSwingPoint(owner.GetId()), &newer);
}

TEST(SwingPoint, WallPointTakesOnlyWhoAimsAtItAndHandsThemToTheWall)
{
    TestLevel level(kAcrobat + R"(swing_point{ at = { 0, 0 }, on_wall = true }
        wall{ x = 50, faces = "left", from = -500, tags = "climbable" }  wall{ x = -100, faces = "right", from = -500 }
        item{ type = "acrobat", at = { 0, 50 }, facing = "left" }  item{ type = "acrobat", name = "other", at = { 0, 50 } })");
    EXPECT_EQ(Manager(level).FindNearestEdge(0).direction, (Vect2{1, 0}));
    EXPECT_FALSE(Manager(level).FindNearestEdge(7).edge.IsValid());

    Acrobatics(level).SetTargetSwingPoint(0);
    ASSERT_GT(level.StepUntilEvent("acrobat", kLeftSwingPointEvent), 0);
    EXPECT_NEAR(level.Position("acrobat").x, 50.0f - 16.0f, 1.5f);
    level.Step(30);
    EXPECT_EQ(level.CountEvents("other", kGrabbedSwingPointEvent), 0);
}

TEST(SwingPoint, QuickSaveHangsTheCharacterUpAgain)
{
    TestLevel level(kAcrobat + R"(swing_point{ at = { 0, 0 } }  player{ type = "acrobat", at = { 0, 50 } })");
    level.Step(30);
    ASSERT_TRUE(level.Restore(level.Save()));
    level.Step(30);
    EXPECT_TRUE(Is(level.Player(), "isswinging"_hash));
    EXPECT_EQ(level.Position("player"), (Vect2{0, -20}));
}

TEST(GrappleRope, EffectFollowsItsTargetAndRestartsOnlyForANewBone)
{
    TestLevel level(kAcrobat + R"(swing_point{ at = { 900, 0 } }
                                  item{ type = "acrobat", at = { 0, 0 } }  item{ type = "lamp", at = { 300, 40 } })");
    cGrappleRope& rope = Acrobatics(level).Rope();
    const sSwingPoint& point = *Manager(level).FindSwingPoint(0);
    const auto& effects = level.External().effects;

    rope.AttachRopeToSwingPoint(point, {});
    rope.DetachRope();
    level.Step();
    ASSERT_TRUE(effects.empty());

    rope.AttachRopeToSwingPoint(point, {});
    level.Step();
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(effects[0].params.symbol, "hand"_hash);
    EXPECT_EQ(effects[0].points, (std::vector<Vect2>{{900, -5}}));

    rope.AttachRopeToItem(level.Item("lamp"), {}, {});
    level.Step();
    EXPECT_EQ(effects[0].points, (std::vector<Vect2>{{300, 40}}));

    rope.AttachRopeToItem(level.Item("lamp"), {}, {.ownerBone = {"foot"_hash}});
    level.Step();
    Destroy(level, "lamp");
    level.Step(2);
    ASSERT_EQ(effects.size(), 2u);
    EXPECT_FALSE(effects[0].alive || effects[1].alive);
}
