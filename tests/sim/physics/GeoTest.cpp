#include "sim/physics/Geo.h"

#include "support/Printers.h"
#include "util/Geometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace Physics
{
namespace
{

void AddOutline(cGeo& geo, const std::vector<Vect2>& corners)
{
    for (std::size_t i = 0; i < corners.size(); ++i)
        geo.AddSegment(corners[i], corners[(i + 1) % corners.size()]);
}

TEST(Geo, CrossingSegmentsAreSplitAndOnlyTheirFrontsAreHit)
{
    cGeo geo;
    geo.AddSegment({0, 0}, {100, 0});
    geo.AddSegment({50, -50}, {50, 50});
    geo.LinkEdges();
    EXPECT_EQ(geo.GetEdges().size(), 4u);
    EXPECT_EQ(geo.GetVertices().size(), 5u);

    sEdgeCrossing hit;
    ASSERT_TRUE(geo.GetTree().SegmentCast({25, 10}, {25, -10}, false, kNoFilter, hit));
    EXPECT_EQ(hit.edgeIndex, 0);
    EXPECT_EQ(hit.fraction, 0.5f);
    EXPECT_FALSE(geo.GetTree().SegmentCast({25, -10}, {25, 10}, false, kNoFilter, hit));
    EXPECT_TRUE(geo.GetTree().SegmentCast({25, -10}, {25, 10}, true, kNoFilter, hit));
    EXPECT_FALSE(geo.GetTree().SegmentCast({25, 0}, {25, -10}, false, kNoFilter, hit)) << "starts on the edge";
}

TEST(Geo, SplitsAndMergesAtFiveUnits)
{
    const struct
    {
        Vect2 start;
        Vect2 end;
        std::size_t edges;
    } cases[] = {
        {{50, 50}, {50, 0}, 3},     // A T.
        {{3, 50}, {3, -50}, 3},     // Too near the floor's end to split it.
        {{200, 0}, {204.9f, 0}, 1}, // Too short.
        {{-4, 0}, {4, 0}, 1},       // Both ends merge into one vertex.
        {{200, 0}, {NAN, 0}, 1},    {{200, 0}, {INFINITY, 0}, 1}, {{-1e9f, 20}, {1e9f, 1e9f}, 2},
    };
    for (const auto& [start, end, edges] : cases)
    {
        cGeo geo;
        geo.AddSegment({0, 0}, {100, 0});
        geo.AddSegment(start, end);
        geo.LinkEdges();
        EXPECT_EQ(geo.GetEdges().size(), edges) << testing::PrintToString(start) << testing::PrintToString(end);
    }
}

TEST(Geo, EachKindOfEdgeIsPassedByItsOwnFilter)
{
    const struct
    {
        Vect2 end;
        cTagSet tags;
        bool passable;
        EdgeFlags flags;
    } cases[] = {
        {{100, 0}, {}, false, 0},
        {{100, 0}, {}, true, kEdgeOneWay},
        {{100, 100}, {}, true, kEdgeOneWay | kEdgeStairs},
        {{0, 100}, {}, true, kEdgeOneWay},
        {{100, 0}, {"vent_door"_hash}, true, kEdgeVent},
        {{100, 0}, {"transparent"_hash}, false, kEdgeTransparent},
    };
    for (const auto& [end, tags, passable, flags] : cases)
    {
        cGeo geo;
        geo.AddSegment({}, end, tags, passable);
        geo.LinkEdges();
        const Vect2 normal = geo.GetEdge(0)->normal;
        for (const EdgeFlags filter : {kEdgeOneWay, kEdgeStairs, kEdgeVent, kEdgeTransparent})
        {
            sEdgeCrossing hit;
            EXPECT_EQ(geo.GetTree().SegmentCast(end / 2 + normal, end / 2 - normal, false, filter, hit),
                      !(flags & filter))
                << "flags " << flags << ", filter " << filter;
        }
    }
}

TEST(Geo, AClockwiseOutlineIsALinkedSolid)
{
    cGeo geo;
    AddOutline(geo, {{0, 100}, {100, 100}, {100, 0}, {0, 0}});
    geo.LinkEdges();
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_EQ(geo.GetEdge(i)->next, (i + 1) % 4);
        EXPECT_EQ(geo.GetEdge(i)->previous, (i + 3) % 4);
    }
    EXPECT_TRUE(geo.IsPointInside({50, 50}));
    EXPECT_FALSE(geo.IsPointInside({50, 101}));
    EXPECT_FALSE(geo.IsPointInside({50, -1}));
}

TEST(Geo, AJunctionLinksToTheStraightestEdgeThatIsNeitherStairsNorADrop)
{
    cGeo geo;
    geo.AddSegment({0, 0}, {100, 0});
    geo.AddSegment({100, 0}, {200, 10}, {}, true);
    geo.AddSegment({100, 0}, {200, -10});
    geo.AddSegment({100, 0}, {200, 100});
    geo.AddSegment({100, 0}, {200, 60});
    geo.LinkEdges();
    EXPECT_EQ(geo.GetEdge(0)->next, 4);
}

TEST(Geo, ACastThroughAVertexTakesTheEdgeWithTheNearerMiddle)
{
    cGeo geo;
    geo.AddSegment({0, 0}, {100, 0});
    geo.AddSegment({100, 0}, {200, 0});
    geo.LinkEdges();
    sEdgeCrossing hit;
    ASSERT_TRUE(geo.GetTree().SegmentCast({110, 10}, {90, -10}, false, kNoFilter, hit));
    EXPECT_EQ(hit.edgeIndex, 1);
    ASSERT_TRUE(geo.GetTree().SegmentCast({90, 10}, {110, -10}, false, kNoFilter, hit));
    EXPECT_EQ(hit.edgeIndex, 0);
}

TEST(Geo, AnEmptyGeometryMeetsNothing)
{
    cGeo geo;
    geo.LinkEdges();
    sEdgeCrossing hit;
    std::vector<sNearEdge> near;
    EXPECT_TRUE(geo.GetBounds().IsEmpty());
    EXPECT_FALSE(geo.GetTree().SegmentCast({0, 1}, {0, -1}, true, kNoFilter, hit));
    EXPECT_FALSE(geo.GetTree().QueryCircle({}, 100, near));
    EXPECT_FALSE(geo.IsPointInside({}));
}

/// Compares the tree with a test of every edge, on slanted edges and on rows that share their lines.
class RandomGeo : public testing::Test
{
protected:
    RandomGeo()
    {
        for (int i = 0; i < 150; ++i)
        {
            const Vect2 start = Point();
            geo.AddSegment(start, start + Direction() * 250.0f, {}, i % 3 == 0);
            const Vect2 ledge{Between(0, 2000), 250.0f * static_cast<float>(i % 8)};
            geo.AddSegment(ledge, ledge + Vect2{Between(-120, 120), 0});
        }
        geo.LinkEdges();
    }

    float Between(float low, float high)
    {
        return low + (high - low) * static_cast<float>(random() % 1000003) / 1000003.0f;
    }
    Vect2 Point() { return {Between(0, 2000), Between(0, 2000)}; }
    Vect2 Direction() { return Vect2::FromAngle(Between(0, 6.28f)); }

    template <typename Test>
    std::vector<int> EdgesWhere(Test test) const
    {
        std::vector<int> indices;
        for (int index = 0; index < std::ssize(geo.GetEdges()); ++index)
        {
            const sGeoEdge& edge = *geo.GetEdge(index);
            if (test(edge, geo.StartOf(edge), geo.EndOf(edge)))
                indices.push_back(index);
        }
        return indices;
    }

    template <typename Entry>
    static std::vector<int> IndicesOf(const std::vector<Entry>& entries)
    {
        std::vector<int> indices;
        for (const Entry& entry : entries)
            indices.push_back(entry.edgeIndex);
        return indices;
    }

    std::mt19937 random{6};
    cGeo geo;
};

TEST_F(RandomGeo, CastsAgree)
{
    for (int i = 0; i < 500; ++i)
    {
        const Vect2 from = Point();
        const Vect2 to = from + Direction() * 400.0f;
        float nearest = 2.0f;
        const std::vector<int> crossed = EdgesWhere([&](const sGeoEdge& edge, Vect2 start, Vect2 end) {
            float alongEdge = 0.0f;
            float fraction = 0.0f;
            const bool crosses = Geometry::SegmentIntersect(from, to, start, end, alongEdge, fraction);
            if (crosses && !edge.oneWay && (end - start).Cross(to - from) <= 0.0f)
                nearest = std::min(nearest, fraction);
            return crosses;
        });

        sEdgeCrossing hit{kNoEdge, 2.0f};
        geo.GetTree().SegmentCast(from, to, false, kEdgeOneWay, hit);
        EXPECT_NEAR(hit.fraction, nearest, 1e-4f) << i;

        std::vector<sEdgeCrossing> crossings;
        geo.GetTree().QuerySegment(from, to, crossings);
        EXPECT_EQ(IndicesOf(crossings), crossed) << i;

        std::vector<int> candidates;
        geo.GetTree().QueryCandidates(from, to, candidates);
        EXPECT_TRUE(std::ranges::includes(candidates, crossed)) << i;
    }
}

TEST_F(RandomGeo, CirclesAndSectorsAgree)
{
    constexpr float kRange = 180.0f;
    std::vector<sNearEdge> found;
    for (int i = 0; i < 300; ++i)
    {
        const Vect2 centre = Point();
        auto inRange = [&](const sGeoEdge&, Vect2 start, Vect2 end) {
            return Geometry::ClosestPointOnSegment(centre, start, end).Distance(centre) <= kRange;
        };
        geo.GetTree().QueryCircle(centre, kRange, found);
        EXPECT_EQ(IndicesOf(found), EdgesWhere(inRange)) << i;

        const Vect2 axis = Direction();
        const float halfAngle = Between(0.1f, 3.0f);
        auto inSector = [&](const sGeoEdge& edge, Vect2 start, Vect2 end) {
            auto bearing = [&](Vect2 point) {
                return Vect2{axis.Dot(point - centre), axis.Cross(point - centre)}.Angle();
            };
            const float a = bearing(start);
            const float b = bearing(end);
            const bool spansAxis = a * b < 0.0f && std::abs(a - b) < 3.14159f;
            return !edge.oneWay && inRange(edge, start, end) &&
                   (std::min(std::abs(a), std::abs(b)) <= halfAngle || spansAxis);
        };
        geo.QuerySector(axis, centre, kRange, halfAngle, kEdgeOneWay, found);
        EXPECT_EQ(IndicesOf(found), EdgesWhere(inSector)) << i;
    }
}

} // namespace
} // namespace Physics
