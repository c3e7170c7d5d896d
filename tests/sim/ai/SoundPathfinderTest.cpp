#include "sim/ai/SoundPathfinder.h"

#include "sim/physics/Geo.h"
#include "sim/physics/GeoManager.h"
#include "sim/physics/PhysicsComponent.h"
#include "support/TestLevel.h"
#include "util/StringUtil.h"

#include <gtest/gtest.h>

namespace
{

constexpr Vect2 kFrom{50, 50};
constexpr Vect2 kTo{550, 250};
constexpr float kNoWay = -1.0f;

/// Two squares side by side, each cut from top left to bottom right.
class SoundPathTest : public testing::Test
{
protected:
    float Measure(Vect2 from, Vect2 to, int budget = 100, bool occlusion = false)
    {
        float distance = kNoWay;
        finder.IsAudible(from, to, 10000.0f, budget, occlusion, &distance);
        return distance;
    }

    std::string DebugText() const
    {
        cStringBuilder text;
        finder.AppendDebugText(text);
        return text.text;
    }

    TestLevel level{R"(
        sound_mesh{ { { 0, 0 }, { 300, 0 }, { 0, 300 }, neighbours = { 2 } },
                    { { 0, 300 }, { 300, 0 }, { 300, 300 }, neighbours = { 1, 3 } },
                    { { 300, 0 }, { 600, 0 }, { 300, 300 }, neighbours = { 2, 4 } },
                    { { 300, 300 }, { 600, 0 }, { 600, 300 }, neighbours = { 3 } } }
        item_type{ name = "door", physics = { fixed = true, soundfilter = 70 } }
        item{ type = "door", at = { 100, 0 } })"};
    AI::cSoundPathfinder& finder = *level.Simulation().GetSoundPathfinder();
};

TEST_F(SoundPathTest, DistanceIsTheSameFreshCachedAndAfterAnotherKindOfQueryFailed)
{
    EXPECT_EQ(Measure(kFrom, kTo, 0, true), kNoWay);
    for (int round = 0; round < 2; ++round)
    {
        EXPECT_NEAR(Measure(kFrom, kTo), 647.87f, 0.01f);
        EXPECT_TRUE(finder.IsAudible(kFrom, kTo, 648.0f, 100, false));
        EXPECT_FALSE(finder.IsAudible(kFrom, kTo, 647.0f, 100, false));
    }
    EXPECT_EQ(DebugText(), "Sound path cache size: 4\n");
}

TEST_F(SoundPathTest, ShortWaysUseTheExactPointsAndSomeWaysDoNotExist)
{
    EXPECT_EQ(Measure(kFrom, kFrom), 0.0f);
    EXPECT_FLOAT_EQ(Measure(kFrom, {80, 90}), 50.0f);
    EXPECT_FLOAT_EQ(Measure(kFrom, {290, 230}), 300.0f);
    EXPECT_EQ(Measure(kFrom, {700, 50}), kNoWay);
    EXPECT_EQ(Measure(kFrom, kTo, 2), kNoWay);
}

TEST_F(SoundPathTest, ClosingADoorEmptiesTheCacheAndMuffles)
{
    auto door = std::make_unique<Physics::cGeo>("door");
    door->AddSegment({0, 0}, {0, 300});
    door->LinkEdges();
    Physics::cGeoManager::Instance().Insert("door"_hash, std::move(door));
    level.Step(2);
    Measure(kFrom, kTo, 100, true);

    level.Item("door").GetPhysics()->SetAttachedBrush("door"_hash, {});
    level.Step();
    EXPECT_EQ(DebugText(), "Sound path cache size: 0\n");
    EXPECT_NEAR(Measure(kFrom, kTo, 100, true), 647.87f + 70.0f, 0.01f);
    EXPECT_FLOAT_EQ(Measure(kFrom, {150, 50}, 100, true), 100.0f + 70.0f);
    EXPECT_NEAR(Measure(kFrom, kTo), 647.87f, 0.01f);
}

} // namespace
