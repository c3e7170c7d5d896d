#include "GuardLevel.h"

#include "sim/ai/SurfaceQueries.h"
#include "sim/ai/navigation/NavGenerationParams.h"
#include "sim/physics/Brush.h"
#include "sim/physics/GeoManager.h"
#include "sim/physics/PhysicsWorld.h"
#include "util/LuaObject.h"

#include <algorithm>
#include <vector>

namespace
{
using AI::eTransitionKind;
using enum AI::eTransitionKind;
using Kinds = std::vector<eTransitionKind>;

const std::string kUntuned = "file{ path = 'transitions.lua', text = '' } ";
const std::string kStep = "edges{ { 0, 0 }, { 1000, 0 }, { 1000, 150 }, { 2000, 150 } } ";

class NavLevel : public GuardLevel
{
public:
    /// A closed or open chain of edges, put somewhere as a tracked brush.
    struct sBrush
    {
        std::vector<Vect2> points;
        Vect2 position;
    };

    explicit NavLevel(const std::string& source, const std::vector<sBrush>& brushes = {}) : GuardLevel(source)
    {
        for (const sBrush& brush : brushes)
            Add(brush);
        slices = Generate();
    }

    void Add(const sBrush& shape)
    {
        auto geo = std::make_unique<Physics::cGeo>();
        for (std::size_t i = 1; i < shape.points.size(); ++i)
            geo->AddSegment(shape.points[i - 1], shape.points[i]);
        geo->LinkEdges();
        const cHashedString name("brush" + std::to_string(brushIds.size()));
        Physics::cGeoManager::Instance().AddGeo(std::move(geo), name);

        Physics::cBrush& brush = *Simulation().GetPhysicsWorld()->AddBrush(Physics::cGeoRef::Named(name));
        brush.Place(shape.position);
        brushIds.push_back(brush.GetId());
        Pathfinder().SetBrushTracked(true, brush.GetId());
    }

    Physics::sSurfacePoint Ground(Vect2 point) const
    {
        return AI::ProjectToGround(*Simulation().GetPhysicsWorld(), point + Vect2{0, 10}).value();
    }

    AI::sPathRequest Request(Vect2 from, Vect2 to, const sPathingCapabilities& can = {}) const
    {
        return {.selfId = 7, .capabilities = can, .start = Ground(from), .goal = Ground(to)};
    }

    /// Empty when there is no path.
    Kinds Route(const AI::sPathRequest& request)
    {
        const std::int32_t id = Pathfinder().StartSearch(request);
        const AI::sPathSearch& search = *Pathfinder().GetSearch(id);
        StepUntil([&] { return search.state != SearchState::Running; });
        Kinds kinds;
        for (const AI::cNavNodeTransition* transition : search.path)
            kinds.push_back(transition->kind);
        cost = search.cost;
        Pathfinder().DeleteSearch(id);
        return kinds;
    }

    Kinds Route(Vect2 from, Vect2 to, const sPathingCapabilities& can = {}) { return Route(Request(from, to, can)); }

    /// Where the transitions of one kind lead from the node at a place, from left to right.
    std::vector<Vect2> Destinations(Vect2 place, eTransitionKind kind) const
    {
        std::vector<Vect2> found;
        for (const auto& transition : Pathfinder().GetGraph().FindNearestNode(place, 1)->outgoing)
        {
            if (transition->kind == kind)
                found.push_back(transition->to->position);
        }
        std::ranges::sort(found, {}, &Vect2::x);
        return found;
    }

    std::vector<std::int32_t> brushIds;
    int slices = 0;
    float cost = 0.0f;
};

bool Uses(const Kinds& route, eTransitionKind kind)
{
    return std::ranges::count(route, kind) > 0;
}

TEST(Navigation, ALowWallIsClimbedUpAndFallenDown)
{
    NavLevel level(kUntuned + kStep);
    EXPECT_EQ(level.slices, 9);
    EXPECT_EQ(level.Log().Count("over 8 frames"), 1);

    EXPECT_EQ(level.Route({200, 0}, {1500, 150}), (Kinds{FollowSeg, FollowSeg, FollowWall, FollowSeg}));
    EXPECT_FLOAT_EQ(level.cost, 1450000.0f);
    EXPECT_EQ(level.Route({1500, 150}, {200, 0}), (Kinds{FollowSeg, Fall, FollowSeg}));
    EXPECT_FLOAT_EQ(level.cost, 1450000.0f);

    EXPECT_EQ(level.Route({1500, 150}, {200, 0}, {.maxFallDistance = 149}), Kinds{});
    AI::sPathRequest detour = level.Request({200, 0}, {1500, 150});
    detour.excludedEdges = {detour.goal.edge};
    EXPECT_EQ(level.Route(detour), Kinds{});
}

TEST(Navigation, AHighWallNeedsAClimber)
{
    NavLevel level(kUntuned + "edges{ { 0, 0 }, { 1000, 0 }, { 1000, 250 }, { 2000, 250 } }");
    EXPECT_EQ(level.Route({200, 0}, {1500, 250}), Kinds{});
    EXPECT_TRUE(Uses(level.Route({200, 0}, {1500, 250}, {.canClimbWall = true}), FollowWall));
}

TEST(Navigation, EdgeTagsCloseRoutes)
{
    for (const char* tag : {"nopath", "noclimb", "slideable"})
    {
        NavLevel level(kUntuned + "floor{ from = 0, to = 1000 } floor{ y = 150, from = 1000, to = 2000 } " +
                       "wall{ x = 1000, to = 150, tags = '" + tag + "' }");
        EXPECT_EQ(level.Route({200, 0}, {1500, 150}, {.canClimbWall = true}), Kinds{}) << tag;
    }
}

TEST(Navigation, AGapIsJumpedByThoseFastEnoughAndOnlyWithATimeStep)
{
    const std::string gap = "solid{ rect = { 0, -900, 800, 900 } } solid{ rect = { 1300, -900, 800, 900 } } ";
    {
        NavLevel level(gap);
        EXPECT_EQ(level.Route({200, 0}, {1800, 0}), (Kinds{FollowSeg, Jump, FollowSeg}));
        EXPECT_EQ(level.Route({1800, 0}, {200, 0}), (Kinds{FollowSeg, Jump, FollowSeg}));
        EXPECT_EQ(level.Route({200, 0}, {1800, 0}, {.maxJumpSpeed = 1000}), Kinds{});
    }
    NavLevel level(gap + R"(file{ path = "transitions.lua", GenerationParams = {
        maxjumpspeed = 1700, defaultjumpspeed = 1500, maxjumpdistance = 640, jumpdistancethreshold = 48 } })");
    EXPECT_EQ(level.Route({200, 0}, {1800, 0}), Kinds{});
}

TEST(Navigation, OneWayFloorsAreSampledAnOddNumberOfTimes)
{
    NavLevel level(R"(
        file{ path = "transitions.lua", GenerationParams = { maxonewaydistance = 300 } }
        floor{ y = 0 }  platform{ from = { 0, 200 }, to = { 1200, 200 } })");
    for (const float x : {200.0f, 400.0f, 600.0f, 800.0f, 1000.0f})
    {
        EXPECT_EQ(level.Destinations({x, 199}, OneWayJumpDown), (std::vector<Vect2>{{x, 0}}));
        EXPECT_EQ(level.Destinations({x, 0}, OneWayJumpUp), (std::vector<Vect2>{{x, 199}}));
    }
    // The jump takes sqrt((199 + 64) * 2 * g) = 1407.6.
    EXPECT_TRUE(Uses(level.Route({500, 0}, {700, 200}, {.canUseOneWay = true, .maxJumpSpeed = 1408}), OneWayJumpUp));
    EXPECT_EQ(level.Route({500, 0}, {700, 200}, {.canUseOneWay = true, .maxJumpSpeed = 1407}), Kinds{});
    EXPECT_EQ(level.Route({500, 0}, {700, 200}), Kinds{});
}

TEST(Navigation, ABridgeLinksItsTwoSides)
{
    NavLevel level(kUntuned + R"(
        floor{ y = 0 }  ceiling{ y = 400, from = 0, to = 1000, tags = "climbable" }
        platform{ from = { 0, 500 }, to = { 1000, 500 }, tags = "bridge" })");
    EXPECT_EQ(level.Destinations({500, 499}, SwitchBridgeSide), (std::vector<Vect2>{{500, 399}}));
    EXPECT_EQ(level.Destinations({500, 399}, SwitchBridgeSide), (std::vector<Vect2>{{500, 499}}));
    EXPECT_EQ(level.Destinations({500, 399}, FollowCeiling).size(), 2u);
}

TEST(Navigation, ALowerCornerGetsAFallAndAJumpUp)
{
    NavLevel level("floor{ y = 0 } solid{ rect = { 0, 200, 600, 100 } }");
    EXPECT_EQ(level.Destinations({0, 200}, Fall), (std::vector<Vect2>{{-48, 0}}));
    EXPECT_EQ(level.Destinations({600, 200}, Fall), (std::vector<Vect2>{{648, 0}}));
    EXPECT_TRUE(Uses(level.Route({-900, 0}, {300, 300}), Jump));
}

TEST(Navigation, SwingPointsBridgeAChasmUntilBlocked)
{
    NavLevel level("solid{ rect = { 0, -3000, 800, 3000 } } solid{ rect = { 1700, -3000, 800, 3000 } }"
                   "swing_point{ at = { 1250, 300 } }");
    const sPathingCapabilities swinger{.canUseSwingPoints = true};
    EXPECT_EQ(level.Route({200, 0}, {2200, 0}), Kinds{});
    EXPECT_TRUE(Uses(level.Route({200, 0}, {2200, 0}, swinger), SwingPointJump));

    const AI::sPathRequest toThePoint{
        .capabilities = swinger, .start = level.Ground({200, 0}), .goal = {{1200, 200}, {}}};
    EXPECT_TRUE(Uses(level.Route(toThePoint), LinkAttach));

    level.Pathfinder().UpdateDynamicLink(true, 5, 0);
    EXPECT_TRUE(level.Pathfinder().IsLinkNodeFree(5, {1250, 300}));
    EXPECT_FALSE(level.Pathfinder().IsLinkNodeFree(6, {1250, 300}));
    level.Pathfinder().UpdateDynamicLink(false, -1, 0);
    EXPECT_EQ(level.Route({200, 0}, {2200, 0}, swinger), Kinds{});
}

NavLevel::sBrush Box(Vect2 centre, Vect2 half)
{
    return {{{-half.x, half.y}, half, {half.x, -half.y}, -half, {-half.x, half.y}}, centre};
}

TEST(Navigation, ABrushBarsTheFloorUnderItUntilItGoes)
{
    NavLevel level(kUntuned + "floor{ to = 500 } floor{ from = 500 }", {Box({1000, 200}, {50, 300})});
    EXPECT_EQ(level.Route({0, 0}, {2000, 0}), Kinds{});

    // A goal is snapped to the brush's edge where the brush stands.
    const std::int32_t id = level.Pathfinder().StartSearch(level.Request({0, 0}, {1000, 500}));
    EXPECT_EQ(level.Pathfinder().GetSearch(id)->params.goalNode->position, (Vect2{1000, 500}));

    level.Simulation().GetPhysicsWorld()->RemoveBrush(level.brushIds[0]);
    level.Step();
    EXPECT_EQ(level.Pathfinder().GetSearch(id), nullptr);
    level.Route({0, 0}, {2000, 0});
    EXPECT_FLOAT_EQ(level.cost, 2000.0f * 1000.0f) << "straight along the floor";
}

TEST(Navigation, ACrossingInsideAPlacedBrushMakesNoNode)
{
    NavLevel level(kUntuned + "floor{ y = 0 }", {Box({1000, 0}, {200, 200}), {{{0, -500}, {0, 500}}, {1000, 0}}});
    const AI::cNavGraph& graph = level.Pathfinder().GetGraph();
    EXPECT_EQ(graph.FindNearestNode({1000, 0}, 300)->position.Distance({1000, 0}), 200.0f);
}

TEST(Navigation, ALargeLevelTakesTheSameSlicesEveryTimeAndComesOutWhole)
{
    const std::string teeth = "local p = {} for i = 0, 2500 do p[i + 1] = { i * 50, i % 2 * 10 } end edges(p)";
    for (int run = 0; run < 2; ++run)
    {
        NavLevel level(kUntuned + teeth);
        EXPECT_EQ(level.slices, 13);
        EXPECT_EQ(level.Route({25, 5}, {124975, 5}).size(), 2500u);
    }
}

TEST(Pathfinder, SearchesShareThirtyStepsATick)
{
    NavLevel level(kUntuned + kStep);
    AI::cPathfinder& pathfinder = level.Pathfinder();
    std::vector<std::int32_t> ids;
    for (int i = 0; i < 40; ++i)
        ids.push_back(pathfinder.StartSearch(level.Request({100, 0}, {500, 0})));
    const std::int32_t batch = pathfinder.CreateBatch(0);
    EXPECT_TRUE(pathfinder.AddSearchToBatch(batch, level.Request({200, 0}, {1500, 150})));
    EXPECT_TRUE(pathfinder.AddSearchToBatch(batch, level.Request({900, 0}, {1500, 150})));
    const auto countFound = [&] {
        return std::ranges::count_if(ids,
                                     [&](auto id) { return pathfinder.GetSearch(id)->state == SearchState::Found; });
    };

    level.Step();
    EXPECT_EQ(countFound(), 29);
    EXPECT_FALSE(pathfinder.GetBatch(batch)->done);
    level.Step();
    EXPECT_EQ(countFound(), 40);
    ASSERT_TRUE(pathfinder.GetBatch(batch)->done);
    EXPECT_EQ(SortBatchResults(*pathfinder.GetBatch(batch)).front()->params.start.point.x, 900.0f);

    pathfinder.UpdateDynamicLink(true, -1, 12345);
    EXPECT_TRUE(std::ranges::none_of(ids, [&](auto id) { return pathfinder.GetSearch(id); }));
    EXPECT_EQ(pathfinder.GetBatch(batch), nullptr);
    EXPECT_EQ(level.Destinations({1000, 150}, FollowSeg), (std::vector<Vect2>{{2000, 150}}));
}

TEST(Pathfinder, RefusesMissingEdgesAndFailsUnlinkedEnds)
{
    NavLevel level(kUntuned + kStep);
    const Physics::sSurfacePoint ground = level.Ground({200, 0});
    const Physics::sSurfacePoint inTheAir{{5000, 5000}, {}};
    EXPECT_EQ(level.Pathfinder().StartSearch({.start = ground, .goal = {{}, {0, 99}}}), AI::cPathfinder::kNoId);
    EXPECT_EQ(level.Pathfinder().StartSearch({.start = inTheAir, .goal = {{}, {42, 0}}}), AI::cPathfinder::kNoId);
    EXPECT_EQ(level.Route({.start = ground, .goal = inTheAir}), Kinds{});
    EXPECT_EQ(level.Route({.start = inTheAir, .goal = ground}), Kinds{});
}

TEST(NavGenerationParams, LaterEntriesReplaceEarlierOnesAndOddOnesAreDropped)
{
    AI::sNavGenerationParams params;
    params.LoadFromLua(LuaObject::Evaluate(R"({
        Transitions = { { type = "fall", weight = 5, shouldstop = true }, { type = "fall", weight = "2.5" },
                        { type = "Jump", weight = 3 }, { weight = 4 }, 7, { type = "usedoor", weight = true } },
        GenerationParams = { maxwalljumptests = 3.9 } })"));
    EXPECT_EQ(params.GetWeight(Fall), 2.5f);
    EXPECT_FALSE(params.FindSettings(Fall)->shouldStop);
    EXPECT_EQ(params.FindSettings(Jump), nullptr);
    EXPECT_EQ(params.FindSettings(LinkAttach), nullptr);
    EXPECT_EQ(params.FindSettings(UseDoor)->weight, 1000.0f);
    EXPECT_EQ(params.maxWallJumpTests, 3u);
    EXPECT_EQ(params.wallJumpMaxOffset, 1.0f);
}
} // namespace
