#include "GuardLevel.h"

#include "sim/ai/SquadManager.h"
#include "sim/perception/SensoryManager.h"
#include "util/StringUtil.h"

#include <vector>

namespace
{
constexpr const char* kPatrol = R"(
    floor{ y = 0 }
    guard{ at = { 300, 24 }, waypoints = { { position = { 0, 50 }, pausetime = 1, sendevent = "atwest" },
                                           { position = { 1000, 50 }, pausetime = 1, sendevent = "ateast" } } })";

TEST(ReferenceGuard, PatrolsItsWaypointsAndPausesAtEach)
{
    GuardLevel level(kPatrol);
    for (int round = 0; round < 4; ++round)
    {
        const bool west = round % 2 == 0;
        ASSERT_GT(level.StepUntilEvent("guard", west ? "atwest"_hash : "ateast"_hash), 0) << round;
        level.Step(2);
        const float x = level.Position("guard").x;
        EXPECT_NEAR(x, west ? 0.0f : 1000.0f, 65.0f);
        EXPECT_GT(level.StepUntil([&] { return level.Position("guard").x != x; }), 60);
    }
    EXPECT_EQ(level.CountEvents("guard", "atwest"_hash), 2);
    EXPECT_EQ(level.CountEvents("guard", "ateast"_hash), 2);
    EXPECT_EQ(level.CountEvents("guard", "onreturntopatrol"_hash), 1);
}

TEST(ReferenceGuard, TwoRunsGiveTheSamePositions)
{
    const auto run = [] {
        GuardLevel level(kPatrol);
        std::vector<Vect2> trail;
        for (int tick = 0; tick < 1200; ++tick)
        {
            if (tick == 300)
                level.Brain("guard").AddInterestAt(-1, {-500, 10});
            level.Step();
            trail.push_back(level.Position("guard"));
        }
        return trail;
    };
    EXPECT_EQ(run(), run());
}

TEST(ReferenceGuard, ChasesLosesFindsAndForgetsThePlayer)
{
    GuardLevel level("floor{ y = 0, from = -9000, to = 9000 } guard{ at = { 0, 24 }, facing = 'right' } intruder{ at = "
                     "{ 600, 16 } }");
    ASSERT_GT(level.StepUntilEvent("guard", "onnewtarget"_hash, 10), 0);
    EXPECT_EQ(level.Mind("guard"), "chase"_hash);
    EXPECT_GT(level.StepUntil([&] { return level.Item("guard").HasStateTag("running"_hash); }, 45), 0);
    EXPECT_EQ(level.Brain("guard").GetAlertLevel(), AI::AlertLevel::Agitated);

    level.Move("player", {-8000, 16});
    ASSERT_GT(level.StepUntilEvent("guard", "onlosttarget"_hash, 31), 0);
    level.Step(20); // He may be turning.

    level.Move("player", {level.Position("guard").x + (level.Item("guard").IsFacingRight() ? 400.0f : -400.0f), 16});
    ASSERT_GT(level.StepUntilEvent("guard", "onfoundtarget"_hash, 2), 0);

    level.Move("player", {-8000, 16});
    EXPECT_NEAR(level.StepUntilEvent("guard", "onforgottarget"_hash, 1300), 20 * 60 + 15, 16);
    EXPECT_EQ(level.CountEvents("guard", "onnewtarget"_hash), 1);

    ASSERT_GT(level.StepUntilEvent("guard", "onreturntopatrol"_hash, 1200), 0);
    EXPECT_EQ(level.Brain("guard").GetAlertLevel(), AI::AlertLevel::Normal);
}

TEST(ReferenceGuard, ANoiseSendsOneOfASquadToLook)
{
    GuardLevel level(R"(
        floor{ y = 0 }
        guard_type("listener", "ai.hearingrange = 100")
        for i, name in ipairs{ "a", "b", "c" } do
            guard{ type = "listener", name = name, at = { 200 * (i - 1), 24 } }
        end)");
    level.Step(20);
    Sim::sInterestSource noise;
    noise.position = {-600, 40};
    noise.radius = 600;
    noise.maxDistance = 900;
    noise.ttl = 0.1f;
    level.Simulation().GetSensoryManager()->AddInterestSource(noise);
    level.Step(30);

    AI::SquadManager& squads = *level.Simulation().GetSquadManager();
    EXPECT_EQ(squads.GetRole(level.Item("a").GetId()), AI::SquadRole::Investigate);
    EXPECT_EQ(squads.GetRole(level.Item("b").GetId()), AI::SquadRole::Sentry);
    EXPECT_EQ(squads.GetRole(level.Item("c").GetId()), AI::SquadRole::Bystander);

    ASSERT_GT(level.StepUntilEvent("a", "onreachinterest"_hash), 0);
    EXPECT_NEAR(level.Position("a").x, -600.0f, 65.0f);
    EXPECT_EQ(level.Position("c").x, 400.0f);
    EXPECT_FALSE(level.Item("c").IsFacingRight());
    level.Step(300);
    EXPECT_EQ(level.CountEvents("a", "onreachinterest"_hash), 1);
    for (const char* name : {"a", "b", "c"})
        EXPECT_EQ(level.CountEvents(name, "onnewinterest"_hash), 1) << name;
}

struct sCourse
{
    const char* name;
    const char* terrain;
    Vect2 start;
    Vect2 goal;
};

TEST(ReferenceGuard, GoesThereAndBackOverEveryKindOfGround)
{
    const sCourse courses[] = {
        {"wall", "edges{ { 0, 0 }, { 1000, 0 }, { 1000, 150 }, { 2000, 150 } }", {200, 0}, {1500, 150}},
        {"hill",
         "edges{ { 0, 0 }, { 500, 0 }, { 900, 200 }, { 1200, 200 }, { 1500, 50 }, { 2000, 50 } }",
         {200, 0},
         {1800, 50}},
        {"gap", "solid{ rect = { 0, -900, 800, 900 } } solid{ rect = { 1100, -900, 900, 940 } }", {200, 0}, {1700, 40}},
        {"crate", "floor{ y = 0 } solid{ rect = { 800, 0, 200, 120 } }", {200, 0}, {1600, 0}},
        {"platform", "floor{ y = 0 } platform{ from = { 600, 240 }, to = { 1800, 240 } }", {1000, 0}, {1400, 240}},
        {"stairs",
         "floor{ y = 0 } platform{ from = { 500, 0 }, to = { 1300, 700 } } platform{ from = { 1300, 700 }, to = { "
         "2200, 700 } }",
         {0, 0},
         {1800, 700}},
    };
    for (const sCourse& course : courses)
    {
        GuardLevel level(
            std::string(course.terrain) +
            Util::Format(
                " guard{ at = { %f, %f }, waypoints = { { position = { %f, %f } }, { position = { %f, %f } } } }",
                course.start.x, course.start.y + 24, course.start.x, course.start.y + 24, course.goal.x,
                course.goal.y + 24));
        EXPECT_TRUE(level.Reaches("guard", course.goal, 1500))
            << course.name << ": at " << testing::PrintToString(level.Position("guard"));
        EXPECT_TRUE(level.Reaches("guard", course.start, 1500))
            << course.name << ": back at " << testing::PrintToString(level.Position("guard"));
    }
}

TEST(ReferenceGuard, SkipsAWaypointThatItCannotReach)
{
    GuardLevel level(R"(
        edges{ { 0, 0 }, { 1000, 0 }, { 1000, 2000 }, { 2000, 2000 } }
        guard{ at = { 100, 24 }, waypoints = { { position = { 100, 50 } }, { position = { 1500, 2050 } },
                                               { position = { 600, 50 }, sendevent = "atlast" } } })");
    EXPECT_GT(level.StepUntilEvent("guard", "atlast"_hash), 0);
    EXPECT_GT(level.Log().Count("waypoint 1 because navgraph not calculated, deferring"), 0);
    EXPECT_EQ(level.Log().Count("No path to patrol waypoint 1, skipping"), 1);
}

TEST(ReferenceGuard, KeepsItsRouteOnAnUpperFloorAcrossAQuickSave)
{
    GuardLevel level(R"(
        floor{ y = 0 } floor{ y = 400 }
        guard{ at = { 0, 424 }, waypoints = { { position = { 0, 450 } }, { position = { 900, 450 } } } })");
    level.Step(60);
    ASSERT_TRUE(level.Restore(level.Save()));
    EXPECT_TRUE(level.Reaches("guard", {900, 400}, 600));
}

TEST(ReferenceGuard, SurvivesALevelWithNothingInIt)
{
    GuardLevel level("guard{ at = { 0, 24 }, waypoints = { { position = { 0, 0 } }, { position = { 900, 0 } } } }");
    level.Brain("guard").AddInterestAt(-1, {500, 0});
    level.Step(120);
    EXPECT_EQ(level.Log().Count("NAVMESH COMPLETE"), 1);
}
} // namespace
