#include "sim/scripting/SimRegion.h"

#include "support/Corruption.h"
#include "support/Printers.h"
#include "util/BinaryReader.h"
#include "util/BinaryWriter.h"
#include "util/LuaObject.h"
#include "util/Matrix23.h"

#include <gtest/gtest.h>

namespace
{

constexpr const char* kPoint = "{ Type = 1, Position = { 3, 4 } }";
constexpr const char* kRectangle = "{ Type = 2, Size = { 10, 5 } }";
constexpr const char* kCircle = "{ Type = 3, Radius = 10 }";
constexpr const char* kPolygon = "{ Type = 4, Vertices = { { 0, 0 }, { 10, 0 }, 7, { 0, 10 }, { 20, 20 } } }";

SimRegion Region(const char* table)
{
    return SimRegion::LoadLua(LuaObject::Evaluate(table));
}

TEST(SimRegion, EachKindHasItsOwnRuleForEdges)
{
    const struct
    {
        const char* region;
        Vect2 point;
        bool inside;
    } cases[] = {
        {kPoint, {3, 4}, true},
        {kPoint, {3, 4.001f}, false},
        {kRectangle, {0, 0}, true},
        {kRectangle, {10, 5}, true},
        {kRectangle, {10.001f, 5}, false},
        {kCircle, {9.99f, 0}, true},
        {kCircle, {10, 0}, false},
        {kCircle, {7.5f, 7.5f}, false},
        {kPolygon, {1, 1}, true},
        {kPolygon, {19, 19}, false},
        {"{ Type = 4 }", {0, 0}, false},
        {"{ Type = 7, Size = { 9, 9 } }", {0, 0}, false},
    };
    for (const auto& [region, point, inside] : cases)
        EXPECT_EQ(Region(region).Contains(point), inside) << region << " at " << testing::PrintToString(point);
}

TEST(SimRegion, BoundsFitTheShape)
{
    EXPECT_EQ(Region(kCircle).GetBounds(), (AABB{{-10, -10}, {10, 10}}));
    EXPECT_EQ(SimRegion::MakePolygon({{-9, -9}, {-2, -9}, {-9, -3}}).GetBounds(), (AABB{{-9, -9}, {-2, -3}}));
    EXPECT_TRUE(SimRegion().GetBounds().IsEmpty());
}

TEST(SimRegion, TransformMovesButNeverTurnsOrScales)
{
    const Matrix23 quarterTurnDoubled = Matrix23::FromAxes({0, 2}, {-2, 0}, {100, 0});
    SimRegion circle = SimRegion::MakeCircle({5, 0}, 10);
    SimRegion rectangle = SimRegion::MakeRectangle({5, 0}, {10, 5});
    SimRegion polygon = Region(kPolygon);
    for (SimRegion* region : {&circle, &rectangle, &polygon})
        region->Transform(quarterTurnDoubled);

    EXPECT_EQ(circle, SimRegion::MakeCircle({100, 10}, 10));
    EXPECT_EQ(rectangle, SimRegion::MakeRectangle({105, 0}, {10, 5}));
    EXPECT_EQ(polygon, SimRegion::MakePolygon({{100, 0}, {110, 0}, {100, 10}, {120, 20}}));
}

TEST(SimRegion, ReadsBackWhatItWroteAndRefusesLess)
{
    for (const auto& [table, size] : {std::pair{kPolygon, 56u}, std::pair{kRectangle, 20u}})
    {
        BinaryWriter writer;
        Region(table).Write(writer);
        EXPECT_EQ(writer.Size(), size);

        SimRegion region = Region(kCircle);
        BinaryReader shortReader(writer.Bytes().data(), size - 1);
        EXPECT_FALSE(region.Read(shortReader));
        EXPECT_EQ(region, Region(kCircle));
        BinaryReader reader(writer.Bytes());
        EXPECT_TRUE(region.Read(reader));
        EXPECT_EQ(region, Region(table));

        ExpectSurvivesCorruption(writer.Bytes(), [&](std::span<const std::uint8_t> bytes) {
            BinaryReader damaged(bytes);
            return region.Read(damaged);
        });
    }
}

} // namespace
