#include "sim/perception/LightVolume.h"

#include "PerceptionLevel.h"
#include "sim/physics/Brush.h"
#include "sim/physics/Geo.h"
#include "sim/physics/GeoManager.h"
#include "sim/physics/PhysicsWorld.h"
#include "util/Geometry.h"
#include "util/Math.h"

#include <gtest/gtest.h>

namespace
{

using namespace Sim;
using Vertices = std::vector<sLightVertex>;

/// A quarter turn wide, at (1000, 1000), pointing right.
sLightCone MakeCone(float range = 400.0f)
{
    return MakeLightCone({range, 0}, {1000, 1000}, Math::Radians(45.0f));
}

Vertices Build(TestLevel& level, const sLightCone& cone)
{
    Vertices vertices;
    cLightVolume().Build(cone, level.Simulation(), vertices);
    return vertices;
}

bool Covers(const Vertices& v, Vect2 point)
{
    for (std::size_t i = 0; i < v.size(); i += 3)
        if (Geometry::PointInTriangle(point, v[i].position, v[i + 1].position, v[i + 2].position))
            return true;
    return false;
}

TEST(LightVolume, FanGetsFinerWithRangeAndClampsItsAlpha)
{
    for (const auto& [range, triangles] : {std::pair{100.0f, 5u}, {400.0f, 17u}, {0.0f, 0u}})
    {
        sLightCone cone = MakeCone(range);
        cone.edgeIntensity = 1.5f;
        Vertices fan;
        BuildLightFan(cone, fan);
        EXPECT_EQ(fan.size(), triangles * 3);
        for (const sLightVertex& vertex : fan)
            EXPECT_EQ(vertex.colour.a, 255);
    }
}

TEST(LightVolume, OpenConeHasSixChordsThatFadeIntoAFringe)
{
    PerceptionLevel level("");
    sLightCone cone = MakeCone();
    cone.fringe = true;
    const Vertices plain = Build(level, cone);
    ASSERT_EQ(plain.size(), 6u * 9);
    EXPECT_EQ(plain[0].colour.a, 255);
    EXPECT_EQ(plain[0].uv, (Vect2{0.5f, 0.5f}));
    EXPECT_EQ(plain[1].colour.a, 127);
    EXPECT_EQ(plain[4].colour.a, 0);
    EXPECT_NEAR(plain[4].position.Distance(cone.apex), 440.0f, 0.01f);

    cone.decorative = true;
    cone.uvScroll = {1, 0};
    cone.uvScale = 2.0f;
    const Vertices decorative = Build(level, cone);
    ASSERT_EQ(decorative.size(), 6u * 9 + 12);
    EXPECT_NEAR(decorative[1].uv.x, 2.0f * (0.5f - 0.7071f), 1e-3f);
    EXPECT_NEAR(decorative[1].uv.y, 2.0f * 0.7071f, 1e-3f);
}

TEST(LightVolume, ShadowsAgreeWithSegmentCasts)
{
    PerceptionLevel level(R"(
        solid{ rect = { 1100, 1030, 30, 30 } }   solid{ rect = { 1200, 960, 40, 90 } }
        solid{ rect = { 1280, 700, 30, 230 } }   solid{ points = { { 1150, 880 }, { 1170, 920 }, { 1200, 890 } } })");
    const sLightCone cone = MakeCone();
    const Vertices volume = Build(level, cone);
    const auto isReached = [&](Vect2 point) {
        Physics::sSegmentHit hit;
        return !level.Simulation().GetPhysicsWorld()->SegmentCast(cone.apex, point, hit);
    };

    int compared = 0;
    for (float angle = -0.75f; angle < 0.75f; angle += 0.02f)
    {
        for (float distance = 20.0f; distance < 390.0f; distance += 17.0f)
        {
            // Edges snap to nearby rays, so points at a shadow's border may go either way.
            const Vect2 point = cone.apex + Vect2::FromAngle(angle) * distance;
            const bool reached = isReached(point);
            if (isReached(point + Vect2{0, 6}) != reached || isReached(point - Vect2{0, 6}) != reached)
                continue;
            EXPECT_EQ(Covers(volume, point), reached) << angle << " " << distance;
            ++compared;
        }
    }
    EXPECT_GT(compared, 1000);
}

TEST(LightVolume, OnlyFrontFacesAndOneWayEdgesCastShadows)
{
    const std::pair<const char*, bool> cases[] = {
        {"wall{ x = 1200, faces = 'left' }", false},
        {"wall{ x = 1200, faces = 'right' }", true},
        {"edges{ { 1200, 2000 }, { 1200, 0 }, passable = true }", false},
        {"wall{ x = 1200, faces = 'left', tags = 'transparent' }", true},
    };
    for (const auto& [scene, passes] : cases)
    {
        PerceptionLevel level(scene);
        const Vertices volume = Build(level, MakeCone());
        EXPECT_TRUE(Covers(volume, {1190, 1010})) << scene;
        EXPECT_EQ(Covers(volume, {1300, 1010}), passes) << scene;
    }
}

TEST(LightVolume, TurnedBrushCastsItsShadow)
{
    PerceptionLevel level("");
    auto door = std::make_unique<Physics::cGeo>("door");
    door->AddSegment({-100, 0}, {100, 0});
    door->LinkEdges();
    Physics::cGeoManager::Instance().Insert("door"_hash, std::move(door));
    level.Simulation()
        .GetPhysicsWorld()
        ->AddBrush(Physics::cGeoRef::Named("door"_hash))
        ->Place({1200, 1000}, Math::kPi / 2);

    const Vertices volume = Build(level, MakeCone());
    EXPECT_FALSE(Covers(volume, {1300, 1010}));
    EXPECT_TRUE(Covers(volume, {1300, 1200}));
}

TEST(LightVolume, ClipBoxBoundsAFullCircle)
{
    PerceptionLevel level("");
    sLightCone cone = MakeLightCone({0, 400}, {1000, 1000}, Math::kPi);
    cone.clipBox = {{900, 880}, {1150, 1100}};
    const Vertices volume = Build(level, cone);
    for (const sLightVertex& vertex : volume)
        EXPECT_TRUE(cone.clipBox.Grown(4.0f).Contains(vertex.position));
    for (const Vect2 point : {Vect2{910, 890}, {1140, 890}, {910, 1090}, {1140, 1090}})
        EXPECT_TRUE(Covers(volume, point));
}

TEST(LightVolume, NothingShinesFromInsideAWallOrOutsideTheLevel)
{
    PerceptionLevel level("solid{ rect = { 950, 950, 100, 100 } }");
    EXPECT_TRUE(Build(level, MakeCone()).empty());
    EXPECT_TRUE(Build(level, MakeLightCone({400, 0}, {9000, 0}, 1.0f)).empty());
    EXPECT_FALSE(Build(level, MakeLightCone({400, 0}, {0, 0}, 1.0f)).empty());
}

} // namespace
