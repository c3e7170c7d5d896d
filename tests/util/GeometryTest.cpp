#include "util/Geometry.h"

#include "support/Printers.h"
#include "util/Ballistics.h"
#include "util/LineSegment.h"
#include "util/Math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{

constexpr float kGravity = 3767.04f;

/// The height of a launch from the origin when it has gone `x` across.
float HeightAt(Vect2 launch, float x)
{
    const float time = x / launch.x;
    return launch.y * time - 0.5f * kGravity * time * time;
}

TEST(Geometry, SegmentsCrossWithinTheirEndsAndLinesAnywhere)
{
    float alongQ = 0.0f;
    float alongP = 0.0f;
    ASSERT_TRUE(Geometry::SegmentIntersect({0, 0}, {10, 0}, {5, -5}, {5, 5}, alongQ, alongP));
    EXPECT_EQ((Vect2{alongQ, alongP}), (Vect2{0.5f, 0.5f}));
    ASSERT_TRUE(Geometry::SegmentIntersect({0, 0}, {10, 0}, {10, -1}, {10, 3}, alongQ, alongP));
    EXPECT_EQ((Vect2{alongQ, alongP}), (Vect2{0.25f, 1.0f}));

    EXPECT_FALSE(Geometry::SegmentIntersect({0, 0}, {10, 0}, {20, -1}, {20, 3}, alongQ, alongP));
    ASSERT_TRUE(Geometry::LineIntersect({0, 0}, {10, 0}, {20, -1}, {20, 3}, alongQ, alongP));
    EXPECT_EQ(alongP, 2.0f);
    EXPECT_FALSE(Geometry::LineIntersect({0, 0}, {10, 0}, {0, 1}, {5, 1}, alongQ, alongP));
}

TEST(Geometry, NearestPointStaysOnTheSegment)
{
    float fraction = -1.0f;
    EXPECT_EQ(Geometry::PointSegmentDistanceSq({2, 3}, {0, 0}, {8, 0}, fraction), 9.0f);
    EXPECT_EQ(fraction, 0.25f);
    EXPECT_EQ(Geometry::PointSegmentDistanceSq({3, 4}, {0, 0}, {0, 0}, fraction), 25.0f);
    EXPECT_EQ(fraction, 0.0f);
    EXPECT_EQ(LineSegment({0, 0}, {8, 0}).ClosestPoint({20, 1}), (Vect2{8, 0}));
    EXPECT_EQ(LineSegment({1, 1}, {1, 1}).DistanceSq({4, 5}), 25.0f);
}

TEST(Geometry, OnlyTheStrictTriangleTestLeavesOutTheEdges)
{
    const struct
    {
        Vect2 point;
        bool inside;
        bool strictlyInside;
    } cases[] = {{{2, 2}, true, true},   {{5, 0}, true, false},   {{0, 5}, true, false},   {{3, 7}, true, false},
                 {{6, 6}, false, false}, {{-1, 2}, false, false}, {{NAN, 1}, false, false}};
    for (const auto& [point, inside, strictlyInside] : cases)
    {
        SCOPED_TRACE(testing::PrintToString(point));
        EXPECT_EQ(Geometry::PointInTriangle(point, {0, 0}, {10, 0}, {0, 10}), inside);
        EXPECT_EQ(Geometry::PointInTriangle(point, {0, 0}, {0, 10}, {10, 0}), inside);
        EXPECT_EQ(Geometry::PointStrictlyInTriangle(point, {0, 0}, {10, 0}, {0, 10}), strictlyInside);
    }
    EXPECT_FALSE(Geometry::PointInTriangle({1, 1}, {0, 0}, {1, 1}, {2, 2}));
}

TEST(Geometry, TrianglesOverlapWhateverTheirWinding)
{
    const Geometry::Triangle base{{{0, 0}, {10, 0}, {0, 10}}};
    EXPECT_TRUE(Geometry::TrianglesOverlap(base, {{{1, 1}, {1, 2}, {2, 1}}})) << "inside";
    EXPECT_TRUE(Geometry::TrianglesOverlap(base, {{{-5, 2}, {-5, 3}, {20, 2}}})) << "across, with no corner inside";
    EXPECT_FALSE(Geometry::TrianglesOverlap(base, {{{6, 6}, {6, 9}, {9, 6}}})) << "beyond the slope";
    EXPECT_FALSE(Geometry::TrianglesOverlap({{{1, 1}, {1, 1}, {1, 1}}}, {{{5, 5}, {5, 5}, {5, 5}}})) << "two points";
}

TEST(Math, WrapAngleEndsForAnyAngle)
{
    EXPECT_NEAR(Math::WrapAngle(4.0f), 4.0f - Math::kTwoPi, 1e-6f);
    EXPECT_EQ(Math::WrapAngle(-Math::kPi), Math::kPi);
    EXPECT_LE(std::abs(Math::WrapAngle(-1e30f)), Math::kPi);
    EXPECT_EQ(Math::WrapAngle(std::numeric_limits<float>::infinity()), 0.0f);
    EXPECT_EQ(Math::Acos(1.0000001f), 0.0f);
}

TEST(Math, Blends)
{
    EXPECT_NEAR(Math::LerpAngle(3.0f, -3.0f, 0.5f), Math::kPi, 1e-5f);
    EXPECT_EQ(Math::LerpByte(0, 255, 0.5f), 128);
    EXPECT_FLOAT_EQ(Math::Ease(0.5f, 0.5f), 0.625f);
    EXPECT_FLOAT_EQ(Math::Ease(0.5f, -3.0f), 0.28325f);

    const double xs[] = {0, 1, 3};
    const double squares[] = {0, 1, 9};
    EXPECT_DOUBLE_EQ(Math::NevilleInterpolate(xs, squares, 2.0), 4.0);
}

TEST(Ballistics, BothArcsPassThroughTheTarget)
{
    for (const Vect2 target : {Vect2{300, 50}, Vect2{-300, -200}})
    {
        Vect2 high;
        ASSERT_TRUE(Ballistics::SolveLaunchVelocity(1500, {}, target, kGravity, high));
        const Vect2 low = Ballistics::AimLowArc(1500, target, {0, -kGravity});
        EXPECT_NEAR(HeightAt(high, target.x), target.y, 0.05f);
        EXPECT_NEAR(HeightAt(low, target.x), target.y, 0.05f);
        EXPECT_GT(high.y, low.y);
        EXPECT_GT(low.x * target.x, 0.0f);
    }
}

TEST(Ballistics, TargetsOutOfReachOrStraightAbove)
{
    Vect2 launch;
    EXPECT_FALSE(Ballistics::SolveLaunchVelocity(1000, {}, {0, 140}, kGravity, launch));
    ASSERT_TRUE(Ballistics::SolveLaunchVelocity(1000, {}, {0, 130}, kGravity, launch));
    EXPECT_EQ(launch, (Vect2{0, 1000}));

    EXPECT_NEAR(Ballistics::AimLowArc(100, {5000, 0}, {0, -kGravity}).Length(), 100.0f, 0.01f);
    EXPECT_EQ(Ballistics::AimLowArc(100, {0, -50}, {0, -kGravity}), (Vect2{0, -100}));
    EXPECT_POINT_NEAR(Ballistics::AimLowArc(100, {30, 40}, {}), 60, 80, 0.001f);
}

TEST(Ballistics, SearchesFindTheSlowestLaunchAndTheOneJustUnderAHeight)
{
    Vect2 launch;
    ASSERT_TRUE(Ballistics::FindLaunchAngleFast({}, {400, 0}, 100, 2000, kGravity, launch));
    EXPECT_NEAR(launch.Length(), std::sqrt(400 * kGravity), 1.0f);
    EXPECT_FALSE(Ballistics::FindLaunchAngleFast({}, {400, 0}, 100, 1000, kGravity, launch));

    ASSERT_TRUE(Ballistics::FindLaunchAngle({}, {400, 0}, 300, 480, 2880, kGravity, 10, launch));
    EXPECT_NEAR(launch.y * launch.y / (2 * kGravity), 295.0f, 5.0f);
    EXPECT_NEAR(HeightAt(launch, 400), 0.0f, 0.05f);
    EXPECT_FALSE(Ballistics::FindLaunchAngle({}, {400, 0}, 90, 480, 2880, kGravity, 10, launch));
}

} // namespace
