#include "sim/scripting/ExplorationManager.h"

#include "support/TestLevel.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

using namespace Sim;

/// Four cells by two, and a strip beyond them.
constexpr const char* kLevel = "level{ min = { 0, 0 }, max = { 2304, 1280 } }  floor{ y = 10, from = 10, to = 100 }";

std::string Picture(const TestLevel& level)
{
    std::string picture;
    for (const std::uint8_t cell : level.Simulation().GetExplorationManager()->GetCells())
        picture += cell ? '#' : '.';
    return picture;
}

void Look(TestLevel& level, Vect2 from, Vect2 to)
{
    level.Simulation().SetViewRect({from, to - from});
    level.Step();
}

TEST(Exploration, ViewMarksUpToButWithoutItsLastColumnAndRow)
{
    const struct
    {
        Vect2 from, to;
        const char* picture;
    } views[] = {
        {{100, 100}, {1100, 600}, "##......"},  {{1100, 600}, {100, 100}, "##......"},
        {{100, 100}, {400, 400}, "........"},   {{512, 512}, {1024, 1024}, ".....#.."},
        {{-900, -900}, {-10, 600}, "........"}, {{1600, -1e30f}, {1e30f, 1e30f}, "...#...#"},
        {{NAN, NAN}, {1100, 600}, "........"},
    };
    for (const auto& view : views)
    {
        TestLevel level(kLevel);
        Look(level, view.from, view.to);
        EXPECT_EQ(Picture(level), view.picture) << view.from.x << " " << view.to.x;
    }
}

TEST(Exploration, CanBePausedRevealedAndRestored)
{
    TestLevel level(kLevel);
    Look(level, {0, 0}, {600, 600});
    const auto save = level.Save();
    ExplorationManager& exploration = *level.Simulation().GetExplorationManager();
    exploration.SetEnabled(false);
    Look(level, {0, 0}, {2000, 2000});
    EXPECT_TRUE(exploration.IsExplored({511, 511}));
    EXPECT_FALSE(exploration.IsExplored({512, 0}));

    exploration.MarkWholeLevel();
    EXPECT_EQ(Picture(level), "########");
    for (const Vect2 outside : {Vect2{-1, 0}, {0, -1}, {2048, 0}, {0, 1024}})
        EXPECT_FALSE(exploration.IsExplored(outside));

    ASSERT_TRUE(level.Restore(save));
    EXPECT_EQ(Picture(level), "#.......");
}

} // namespace
