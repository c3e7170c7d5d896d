#include "GuardLevel.h"

#include "sim/ai/behaviours/SearchBehaviours.h"
#include "sim/physics/PathFollowingController.h"

#include <algorithm>
#include <vector>

namespace
{
using Points = std::vector<Vect2>;

/// The extension of a search or an investigation, within 400 units.
const std::string kExtends = "key_r2qbf4m = true, key_u3yamif = 400";

Points SearchPoints(const GuardLevel& level, const char* name)
{
    Points points;
    for (const AI::sWaypoint& point :
         static_cast<AI::SearchBehaviour*>(level.Graph(name).GetCurrentBehaviour())->GetSearchPoints())
        points.push_back({std::round(point.position.x), std::round(point.position.y)});
    return points;
}

/// The least and the greatest x that the guard has over some ticks.
Vect2 RangeWalked(GuardLevel& level, const char* name, int ticks)
{
    Vect2 range{level.Position(name).x, level.Position(name).x};
    for (int tick = 0; tick < ticks; ++tick)
    {
        level.Step();
        range = {std::min(range.x, level.Position(name).x), std::max(range.y, level.Position(name).x)};
    }
    return range;
}

TEST(Search, PointsLieAheadAndBehindOnTheFloor)
{
    const std::tuple<const char*, const char*, Points> cases[] = {
        {"floor{} ceiling{ y = 300 }", "left", {{700, 0}, {1300, 0}}},
        {"floor{ to = 1100 }", "right", {{1100, 0}, {700, 0}}},
        {"floor{ from = 900 }", "left", {{900, 0}, {1300, 0}}},
        {"floor{} wall{ x = 1200, from = 10 }", "right", {{1199, 0}, {700, 0}}},
    };
    for (const auto& [terrain, facing, expected] : cases)
    {
        GuardLevel level(std::string(terrain) +
                         "guard_who('seeker', { type = 'search', params = { searcharea = 300 } })" +
                         "guard{ type = 'seeker', at = { 1000, 24 }, facing = '" + facing + "' }");
        level.Step(9);
        EXPECT_EQ(SearchPoints(level, "seeker"), expected) << terrain;
    }
}

TEST(Search, GoesBackAndForthByTheCounterOrByTheClock)
{
    for (const std::string pause : {"", "searchtime = 0.5"})
    {
        GuardLevel level("floor{} guard_who('seeker', { type = 'search', params = { searcharea = 300, " + pause +
                         " } }) guard{ type = 'seeker', at = { 0, 24 }, facing = 'right' }");
        EXPECT_TRUE(level.Reaches("seeker", {300, 0}, 150, 65));
        level.Step(20);
        EXPECT_EQ(level.IsTold("seeker", "search"_hash), pause.empty());
        EXPECT_TRUE(level.IsTold("seeker", "norun"_hash));
        EXPECT_TRUE(level.Reaches("seeker", {-300, 0}, 400, 65));
        EXPECT_TRUE(level.Reaches("seeker", {300, 0}, 400, 65));
    }
}

TEST(Search, MovesOnToALinkedPointWhenThereIsOne)
{
    const std::pair<std::string, Points> cases[] = {
        {"point_group{ { 200, 10 }, { 1500, 10 } }", {{1500, 10}}},
        {"point_group{ { 200, 10 } }", {{300, 0}, {-300, 0}}},
    };
    for (const auto& [group, expected] : cases)
    {
        GuardLevel level(group + "floor{} guard_who('seeker', { type = 'search', params = { searcharea = 300, " +
                         kExtends + " } }) guard{ type = 'seeker', at = { 0, 24 }, facing = 'right' }");
        level.Step(150);
        EXPECT_EQ(SearchPoints(level, "seeker"), expected);
    }
}

TEST(Investigate, LooksOnceMoreForATargetThatIsOutOfSight)
{
    GuardLevel level("floor{ to = 9000 } point_group{ { 500, 10 }, { 1500, 10 } } intruder{ at = { 500, 16 } }"
                     "guard_who('hunter', { type = 'investigate', params = { " +
                     kExtends + " } }) guard{ type = 'hunter', at = { 0, 24 }, facing = 'right' }");
    level.Step(5);
    level.Move("player", {-3000, 16});
    level.Brain("hunter").MarkTargetLost();
    ASSERT_GT(level.StepUntilEvent("hunter", "onreachinterest"_hash, 900), 0);
    EXPECT_NEAR(level.Position("hunter").x, 1500.0f, 65.0f);
}

TEST(Investigate, StopsAtTheLedgeBeforeAPlaceItCannotReach)
{
    GuardLevel level("floor{ to = 600 } floor{ from = 2000 } guard{ at = { 0, 24 } }");
    level.Generate();
    level.Brain("guard").AddInterestAt(-1, {2500, 50});
    ASSERT_GT(level.StepUntilEvent("guard", "onreachinterest"_hash), 0);
    EXPECT_NEAR(level.Position("guard").x, 536.0f, 5.0f);
}

TEST(AimInvestigate, TurnsRoundAndRaisesItsAimAtTheGivenRate)
{
    GuardLevel level("floor{} guard_who('sniper', { type = 'aiminvestigate', params = { aimspeed = 0.2 } })"
                     "guard{ type = 'sniper', at = { 0, 24 }, facing = 'left' }");
    level.Item("sniper").GetCombat()->ResetAim();
    level.Brain("sniper").AddInterestAt(-1, {1000, 1088});
    EXPECT_GT(level.StepUntilEvent("sniper", "onreachpoint"_hash, 900), 200);
    EXPECT_NEAR(level.Item("sniper").GetCombat()->GetAimAngle(), 0.785f, 0.02f);
    EXPECT_TRUE(level.Item("sniper").IsFacingRight());
    EXPECT_EQ(level.Position("sniper").x, 0.0f);
}

TEST(AimSearch, SweepsAcrossTheFocus)
{
    GuardLevel level("floor{} guard_who('sniper', { type = 'aimsearch', params = { searcharea = 300, searchtime = 0.1, "
                     "aimspeed = 2 } })"
                     "guard{ type = 'sniper', at = { 0, 24 }, facing = 'right' }");
    level.Item("sniper").GetCombat()->ResetAim();
    level.Brain("sniper").AddInterestAt(-1, {1000, 88});
    level.Step(15);
    EXPECT_EQ(SearchPoints(level, "sniper"), (Points{{1000, 388}, {1000, 1}}));
    const auto aim = [&] { return level.Item("sniper").GetCombat()->GetAimAngle(); };
    EXPECT_GT(level.StepUntil([&] { return aim() > 0.27f; }), 0);
    EXPECT_GT(level.StepUntil([&] { return aim() < -0.06f; }), 0);
}

TEST(AimPatrol, AsksToGoBackWhenPushedOffItsPost)
{
    GuardLevel level("floor{} guard_who('lookout', { type = 'aimpatrol' }) guard{ type = 'lookout', at = { 0, 24 } }");
    for (const float x : {120.0f, 130.0f})
    {
        level.Move("lookout", {x, 24});
        level.Step(9);
        EXPECT_EQ(level.IsTold("lookout", "returntopatrol"_hash), x > 128.0f);
    }
}

TEST(AimPatrol, FacesWhereItsPathAimsAndHoldsThePathWhenItStops)
{
    GuardLevel level(R"(floor{} guard_who("lookout", { type = "aimpatrol" })
        guard{ type = "lookout", at = { 0, 24 }, facing = "right",
               motionpath = { haslocaltimeline = true, aim = { { time = 0, val = 3 }, { time = 9, val = 3 } } } })");
    level.Step(60);
    const Sim::cPathFollowingController& path = *level.Item("lookout").GetPhysics()->GetPathFollower();
    EXPECT_FALSE(level.Item("lookout").IsFacingRight());
    EXPECT_EQ(level.CountEvents("lookout", "onreturntopatrol"_hash), 0);
    level.Item("lookout").GetCombat()->SetFixedAimAngle(3.0f);
    level.Step(60);
    EXPECT_EQ(level.CountEvents("lookout", "onreturntopatrol"_hash), 1);
    EXPECT_EQ(path.GetLoopType(), Sim::LoopType::BackAndForth);
    level.Graph("lookout").ChangeState("idle"_hash);
    EXPECT_EQ(path.GetLoopType(), Sim::LoopType::Hold);
}

TEST(Patrol, ASingleWaypointIsAPostThatIsFacedAsPlaced)
{
    GuardLevel level("floor{} guard{ at = { 100, 24 }, facing = 'right' }");
    level.Step();
    level.Move("guard", {700, 24});
    level.Graph("guard").ResetBehaviours();
    level.Step(400);
    EXPECT_NEAR(level.Position("guard").x, 100.0f, 65.0f);
    EXPECT_TRUE(level.Item("guard").IsFacingRight());
}

TEST(Chase, HaltsAtTheTargetAndSetsOffAgainWhenItMoves)
{
    GuardLevel level(R"(floor{} intruder{ at = { 600, 16 } }  guard_type("unarmed", "ai.attackrange = 0")
        guard{ type = "unarmed", name = "guard", at = { 0, 24 }, facing = "right" })");
    level.Step(150);
    EXPECT_NEAR(level.Position("guard").x, 480.0f, 20.0f);
    EXPECT_TRUE(level.IsTold("guard", "halt"_hash));
    level.Move("player", {-200, 16});
    EXPECT_TRUE(level.Reaches("guard", {-200, 0}, 200));
}

TEST(Chase, TheRearOfTwoGuardsGivesWay)
{
    GuardLevel level(R"(floor{} intruder{ at = { 600, 16 } }  guard_type("unarmed", "ai.attackrange = 0")
        guard{ type = "unarmed", name = "front", at = { 20, 24 }, facing = "right" }
        guard{ type = "unarmed", name = "rear", at = { 0, 24 }, facing = "right" })");
    EXPECT_GT(level.StepUntil([&] { return level.IsTold("rear", "noshoot"_hash); }), 0);
    level.Step(70);
    EXPECT_GE(level.Position("front").x - level.Position("rear").x, 64.0f);
}

TEST(Follow, RunsThenWalksUpToThePlayerAndCopesWithoutOne)
{
    const std::string dog =
        "floor{} guard_who('dog', { type = 'follow', params = { followplayer = true, rundistance = 500 } },"
        "'ai.visioncones = {}') guard{ type = 'dog', at = { 0, 24 } }";
    {
        GuardLevel level(dog + "intruder{ at = { 1500, 16 } }");
        EXPECT_GT(level.StepUntil([&] { return level.Item("dog").HasStateTag("running"_hash); }), 0);
        EXPECT_TRUE(level.Reaches("dog", {1200, 0}, 300, 20));
        EXPECT_FALSE(level.Item("dog").HasStateTag("running"_hash));
        level.Step(200);
        EXPECT_NEAR(level.Position("dog").x, 1440.0f, 10.0f);
    }
    GuardLevel level(dog);
    EXPECT_EQ(RangeWalked(level, "dog", 60), (Vect2{0, 0}));
}

TEST(Wander, TurnsBackAtEndsAndAtBodiesAndCowersBetweenTwo)
{
    GuardLevel level(R"(edges{ { 0, 0 }, { 500, 0 }, { 1000, 20 }, { 1500, 0 } }
        guard_who("stroller", { type = "wander", params = { avoidcorpses = true, avoidcorpsedistance = 100 } })
        guard{ type = "stroller", at = { 250, 24 } })");
    const Vect2 free = RangeWalked(level, "stroller", 1400);
    EXPECT_NEAR(free.x, 60.0f, 25.0f);
    EXPECT_NEAR(free.y, 1440.0f, 25.0f);

    ASSERT_TRUE(level.Reaches("stroller", {250, 0}, 1400, 10));
    level.Spawn("{ type = 'guard', at = { 900, 50 } }").GetCombat()->SetDead(true);
    EXPECT_NEAR(RangeWalked(level, "stroller", 900).y, 815.0f, 25.0f);

    for (const float offset : {-50.0f, 50.0f})
        level.Spawn("{ type = 'guard', at = { " + std::to_string(level.Position("stroller").x + offset) + ", 45 } }")
            .GetCombat()
            ->SetDead(true);
    level.Step(30);
    EXPECT_TRUE(level.IsTold("stroller", "cower"_hash));
}

TEST(RunAway, FleesUntilTheThreatIsFarOrTheGroundEnds)
{
    for (const auto& [end, stop] : {std::pair{-4000, -400.0f}, std::pair{-500, -200.0f}})
    {
        GuardLevel level("floor{ from = " + std::to_string(end) + R"( } intruder{ at = { 100, 16 } }
            guard_who("coward", { type = "runaway", params = { key_0tfabvv = 300, key_h0uaid2 = 500 } })
            guard{ type = "coward", at = { 0, 24 }, facing = "right" })");
        level.Step(200);
        EXPECT_NEAR(level.Position("coward").x, stop - 30.0f, 35.0f);
        EXPECT_TRUE(level.IsTold("coward", "cower"_hash));
    }
}

TEST(Terror, RunsToTheNearestFixedLightThenOneGuardFollowsTheOther)
{
    GuardLevel level(R"(floor{}
        local beam = { lights = { { emittype = 0, direction = { 0, -500 }, arcangle = 40 } } }
        item_type{ name = "lamp", physics = { fixed = true }, lighting = beam }
        item_type{ name = "torch", physics = { gravitymultiplier = 0 }, lighting = beam }
        item{ type = "lamp", at = { 1500, 300 } }  item{ type = "lamp", at = { -900, 300 } }
        item{ type = "torch", at = { 400, 300 } }
        guard_who("wreck", { type = "terror", params = { pathfinder = true } })
        guard{ type = "wreck", name = "a", at = { 0, 24 } }  guard{ type = "wreck", name = "b", at = { -200, 24 } })");
    EXPECT_TRUE(level.Reaches("a", {-900, 0}, 400));
    level.Step(120);
    EXPECT_EQ(level.Brain("b").GetFollowTarget(), &level.Item("a"));
    EXPECT_EQ(level.Brain("a").GetFollowTarget(), nullptr);
    EXPECT_GT(level.CountEvents("b", "onfollowtarget"_hash), 0);
}
} // namespace
