#include "util/Curve.h"

#include "support/Printers.h"
#include "util/CurveLua.h"
#include "util/KeyedPolygon.h"

#include <gtest/gtest.h>

namespace
{

TEST(Curve, BlendsBetweenKeysAndHoldsOutsideThem)
{
    FloatCurve curve;
    float value = 7.0f;
    EXPECT_FALSE(curve.Evaluate(1.0f, value));
    EXPECT_EQ(value, 7.0f);

    curve.AddKey(3, 30);
    curve.AddKey(1, 10);
    curve.AddKey(3, 50);
    const struct
    {
        float time;
        float value;
        bool inside;
    } cases[] = {{0, 10, false}, {1, 10, false}, {2, 20, true}, {3, 30, true}, {4, 50, false}};
    for (const auto& sample : cases)
    {
        EXPECT_EQ(curve.Evaluate(sample.time, value), sample.inside) << sample.time;
        EXPECT_EQ(value, sample.value) << sample.time;
    }
}

TEST(Curve, LoadsWholeKeysFromLua)
{
    const LuaObject table = LuaObject::Evaluate(
        "{ none = {}, path = { { time = 0, val = { 0, 0 } }, { time = 1 }, { time = 2, val = { 4, 8 } } } }");
    Vect2Curve curve;
    ASSERT_TRUE(table.Get("path", curve));
    EXPECT_FALSE(table.Get("missing", curve));
    EXPECT_TRUE(table.Get("none", curve));
    EXPECT_EQ(curve.ValueAt(1.0f), (Vect2{2, 4}));
}

TEST(KeyedPolygon, GrowsPointsThatTheEarlierShapeLacks)
{
    const sKeyedPolygon shapes[] = {{0.0f, {{0, 0}}}, {1.0f, {{10, 0}, {10, 10}}}};
    std::vector<Vect2> points;
    InterpolateKeyedPolygon(shapes, 0.5f, points);
    EXPECT_EQ(points, (std::vector<Vect2>{{5, 0}, {10, 10}}));
    InterpolateKeyedPolygon(shapes, -1.0f, points);
    EXPECT_EQ(points, shapes[0].points);
    InterpolateKeyedPolygon(shapes, 2.0f, points);
    EXPECT_EQ(points, shapes[1].points);
}

} // namespace
