#include "sim/perception/LightManager.h"
#include "sim/physics/GeoQuery.h"
#include "sim/physics/PhysicsLevel.h"
#include "sim/physics/Trajectory.h"

namespace Physics
{
namespace
{

sSurfacePoint GroundUnder(const PhysicsLevel& level, Vect2 point)
{
    sSurfacePoint ground{point, {}};
    EXPECT_TRUE(level.World().RayCast(ground.point, {0, -5}, ground.edge));
    return ground;
}

TEST(Casts, FindTheNearestBrushInItsOwnFrame)
{
    PhysicsLevel level("floor{ y = 0 }");
    const cHashedString box = PhysicsLevel::AddGeo("box", {{-50, 10}, {50, 10}, {50, -10}, {-50, -10}, {-50, 10}});
    const std::int32_t id = level.AddBrush(box, {0, 100}, 90).GetId();
    const cPhysicsWorld& world = level.World();

    sSegmentHit hit;
    ASSERT_TRUE(world.SegmentCast({0, 200}, {0, -200}, hit));
    EXPECT_EQ(hit.edge, (sEdgeRef{id, 1}));
    EXPECT_POINT_NEAR(hit.point, 0, 150, 0.001f);
    EXPECT_POINT_NEAR(hit.normal, 0, 1, 0.001f);
    EXPECT_POINT_NEAR(world.GetEdgeNormal(hit.edge), 1, 0, 0.001f);

    ASSERT_TRUE(world.SegmentCast({0, 200}, {0, -200}, hit, kNoFilter, id));
    EXPECT_EQ(hit.edge.brushId, kLevelBrush);
    EXPECT_TRUE(world.IsPointInAnyBrush({0, 140}));
    EXPECT_FALSE(world.IsPointInAnyBrush({40, 100}));

    Vect2 tooHigh{500, 2057};
    EXPECT_FALSE(world.RayCast(tooHigh, {0, -1}, hit.edge));
}

TEST(Casts, AGeoQuerySeesThroughGlassButNotThroughBrushesOrOccluders)
{
    PhysicsLevel level(R"(solid{ rect = { 100, -50, 20, 100 }, tags = "transparent" }
                          light_occluder{ rect = { 200, -50, 20, 100 } })");
    const cHashedString box = PhysicsLevel::AddGeo("box", {{-10, 10}, {10, 10}, {10, -10}, {-10, -10}, {-10, 10}});
    level.AddBrush(box, {500, 0});
    level.Simulation().GetLightManager()->AddOccluder(1, box, {{-10, -10}, {10, 10}}, "smoke"_hash, Vect2{300, 0});

    sGeoQuery query;
    auto reach = [&query] {
        sGeoQueryHit hit;
        const bool blocked = query.SegmentCast({0, 0}, {1000, 0}, hit);
        EXPECT_NE(IsSegmentClear(query, {0, 0}, {1000, 0}), blocked);
        return blocked ? std::round(hit.point.x) : 1000.0f;
    };
    query.CollectAll(level.Simulation(), false, false);
    EXPECT_EQ(reach(), 290.0f);
    EXPECT_TRUE(PointInAnyRegion(query, {500, 0}));
    query.CollectAround(level.Simulation(), false, false, false, "smoke"_hash);
    EXPECT_EQ(reach(), 490.0f);
    query.CollectRegions(level.Simulation(), false, false, {}, 100);
    EXPECT_EQ(reach(), 200.0f);
    query.CollectNear(level.Simulation(), {}, 100);
    EXPECT_EQ(reach(), 1000.0f);
    query.CollectNear(level.Simulation(), {300, 0}, 50);
    EXPECT_EQ(reach(), 290.0f);
}

TEST(SurfaceRuns, BridgeAStepOnlyWithinTheGapLimit)
{
    PhysicsLevel level("edges{ { 0, 0 }, { 100, 0 }, { 100, 10 }, { 300, 10 } }  floor{ y = 0, from = 400, to = 500 }");
    const cPhysicsWorld& world = level.World();
    const sSurfacePoint low = GroundUnder(level, {40, 50});
    const sSurfacePoint high = GroundUnder(level, {200, 50});
    const sSurfaceKind ground{0.0f, kGroundLimit, {}};

    EXPECT_FLOAT_EQ(world.MeasureSurfaceRun(low, {}, ground, 16), 270.0f);
    EXPECT_FLOAT_EQ(world.MeasureSurfaceRun(low, {}, ground, 8), 60.0f);
    EXPECT_FLOAT_EQ(world.MeasureSurfaceRun(low, {.forward = false}, ground, 8), 40.0f);
    EXPECT_TRUE(world.IsConnectedAlongSurface(high, low, kGroundLimit, 16));
    EXPECT_FALSE(world.IsConnectedAlongSurface(high, low, kGroundLimit, 8));
    EXPECT_FALSE(world.IsConnectedAlongSurface(low, GroundUnder(level, {450, 50}), kGroundLimit, 16));
    EXPECT_FALSE(world.IsOnSameSurfaceAhead(low, high, true));
    EXPECT_TRUE(world.IsOnSameSurfaceAhead(low, GroundUnder(level, {10, 50}), false));
    EXPECT_FALSE(world.IsOnSameSurfaceAhead(low, GroundUnder(level, {10, 50}), true));
}

TEST(SurfaceRuns, EndAtAVentAndInALoopThatLacksTheirStart)
{
    PhysicsLevel level(R"(edges{ { -100, 0 }, { 0, 0 }, { 100, 0 }, { 100, -100 }, { 0, -100 }, { 0, 0 } }
                          edges{ { 500, 0 }, { 600, 0 }, { 700, 0 } }
                          edges{ { 600, 0 }, { 600, 50 }, tags = "vent_door", passable = true })");
    const sSurfaceKind anything{0.0f, Math::kTwoPi, {}};
    const sSurfacePoint tail = GroundUnder(level, {-50, 50});
    const sSurfacePoint beforeVent = GroundUnder(level, {550, 50});
    EXPECT_FLOAT_EQ(level.World().MeasureSurfaceRun(tail, {}, anything, 0), 450.0f);
    EXPECT_FALSE(level.World().IsConnectedAlongSurface(tail, beforeVent, Math::kTwoPi, 0));
    EXPECT_FLOAT_EQ(level.World().MeasureSurfaceRun(beforeVent, {}, anything, 0), 50.0f);
    EXPECT_FLOAT_EQ(level.World().MeasureSurfaceRun(beforeVent, {.skipVentCheck = true}, anything, 0), 150.0f);
}

TEST(SurfaceRuns, CrossOntoABrushUnlessItIsNotForPathing)
{
    PhysicsLevel level("floor{ y = 0, from = 0, to = 1000 }");
    level.AddBrush(PhysicsLevel::AddGeo("ramp", {{-100, 0}, {100, 0}}), {300, 0}, 30);
    level.Step();
    const sSurfacePoint start = GroundUnder(level, {100, 50});
    const sSurfaceKind ground{0.0f, kGroundLimit, {}};
    EXPECT_NEAR(level.World().MeasureSurfaceRun(start, {}, ground, 0), 300.0f, 0.01f);
    EXPECT_NEAR(level.World().MeasureSurfaceRun(start, {.pathingOnly = true}, ground, 0), 900.0f, 0.01f);
}

TEST(Trajectory, StopsWhereItHitsAndKnowsItsWayThere)
{
    PhysicsLevel level("floor{ y = 0 }");
    cTrajectory flight;
    flight.Simulate(&level.World(), {.start = {0, 100}, .startTime = {60, 0}, .maxTime = 4, .timeStep = 0.1f},
                    {300, 0});
    ASSERT_TRUE(flight.hit);
    EXPECT_NEAR(flight.hitTime, 0.1827f, 1e-4f);
    EXPECT_POINT_NEAR(flight.hitPoint, 54.82, 0, 0.01f);
    EXPECT_EQ(flight.segments.size(), 2u);
    EXPECT_NEAR(flight.GetTimeToLanding({66, 0}), 0.0827f, 1e-4f);
    EXPECT_POINT_NEAR(flight.GetPositionAtTime({63, 0}), 15, 81.165, 0.01f);
    EXPECT_EQ(flight.GetPositionAtTime({600, 0}), flight.hitPoint);

    float time = 0.0f;
    EXPECT_NEAR(flight.FindClosestPoint({15, 81.165f}, &time), 0.0f, 1e-4f);
    EXPECT_NEAR(time, 0.05f, 1e-4f);

    Vect2 meeting;
    ASSERT_TRUE(flight.FindInterceptPoint({500, 0}, 1000, 1, meeting));
    EXPECT_EQ(meeting, flight.hitPoint);
    EXPECT_FALSE(flight.FindInterceptPoint({500, 0}, 0, 1, meeting));

    sSegmentHit hit;
    ASSERT_TRUE(level.World().BallisticCast({0, 100}, {300, 0}, 4, 0.1f, hit));
    EXPECT_NEAR(hit.fraction, 0.1827f, 1e-4f);
}

TEST(Trajectory, PassesOneWayEdgesForTheDistanceGiven)
{
    PhysicsLevel level(
        "platform{ from = { -99, 90 }, to = { 99, 90 } }  platform{ from = { -99, 0 }, to = { 99, 0 } }");
    cTrajectory flight;
    for (const auto& [distance, landing] : {std::pair{0.0f, 90.0f}, {30.0f, 0.0f}})
    {
        flight.Simulate(&level.World(), {.start = {0, 100}, .timeStep = 0.01f, .oneWayDistance = distance}, {});
        EXPECT_TRUE(flight.hit);
        EXPECT_NEAR(flight.hitPoint.y, landing, 0.01f);
    }
    flight.Simulate(&level.World(), {.start = {0, 100}, .timeStep = 0.01f, .oneWayDistance = kIgnoreAllTheWay}, {});
    EXPECT_FALSE(flight.hit);
}

TEST(Trajectory, AnAimedFlightPassesItsTargetAndNoStepTakesForEver)
{
    cTrajectory flight;
    flight.SimulateAimedAt(nullptr, {.maxTime = 1, .timeStep = 0.001f}, 1500, {-400, 50});
    EXPECT_LT(flight.FindClosestPoint({-400, 50}), 1.0f);

    flight.Simulate(nullptr, {.maxTime = 1, .timeStep = 0}, {1, 1});
    EXPECT_EQ(flight.FindClosestPoint({}), -1.0f);
    flight.Simulate(nullptr, {.maxTime = 1e30f, .timeStep = 1e-20f}, {1, 1});
    EXPECT_FALSE(flight.hit);
}

} // namespace
} // namespace Physics
