#include "sim/movement/GrappleComponent.h"
#include "sim/movement/UsableComponent.h"
#include "support/Printers.h"
#include "support/TestLevel.h"

#include <gtest/gtest.h>

#include <string>

using namespace Sim;

namespace
{

/// The player stands at a bin, which leads to another, with a sack out of reach.
class UsableActions : public testing::Test
{
protected:
    UsableActions() { level.Step(3); }

    void Run(const std::string& action, const char* subject = "player")
    {
        ASSERT_TRUE(level.Run("{ { " + action + " } }", subject));
    }

    cGrappleComponent& Grapple(const char* name) const { return *level.Item(name).GetGrapple(); }

    TestLevel level{R"(
        state_graph{ name = "thing", States = { { name = "idle", tags = "grapple canbeused" } } }
        local graph, grapple = { statefile = "thing" }, { canbegrappled = true }
        item_type{ name = "hero", type = "player", physics = { radius = 16 }, stategraph = graph, grapple = grapple,
                   usable = { canbeuser = true, usedistance = 200 } }
        item_type{ name = "thing", physics = { radius = 16 }, grapple = grapple, usable = { canbeused = true }, teleporter = {} }
        floor{ y = 0 }  player{ type = "hero", at = { 0, 16 } }
        item{ type = "thing", name = "bin", at = { 100, 16 }, GroupLinks = { { key = "teleporter", value = 1 } } }
        item{ type = "thing", name = "exit", at = { 900, 16 }, ItemGroups = { 1 } }
        item{ type = "thing", name = "sack", at = { -900, 16 } })"};
};

TEST_F(UsableActions, TargetOneIsTheUsableAndTwoTheUser)
{
    for (const std::string target : {"0", "1", "2", "3"})
        for (const char* subject : {"player", "bin"})
            Run("Type = 'sendeventtousable', target = " + target + ", event = 'from " + subject + target + "'",
                subject);
    EXPECT_EQ(level.CountEvents("bin", "from player1"_hash), 1);
    EXPECT_EQ(level.CountEvents("player", "from bin2"_hash), 1);
    EXPECT_EQ(level.CountEvents("player", "from bin0"_hash) + level.CountEvents("player", "from bin3"_hash), 0);

    Run("Type = 'useaction'");
    EXPECT_EQ(level.CountSimEvents("onused"_hash), 1);
}

TEST_F(UsableActions, GrappleeIsStuffedIntoTheUsableAndSentOn)
{
    Grapple("player").AttachItem(1, &level.Item("sack"), false);
    Run("Type = 'sendgrappledusable', target = 1, slot = 1, newslot = 2");
    EXPECT_FALSE(Grapple("player").HasGrapplee());
    Run("Type = 'teleporter', slot = 2", "bin");
    EXPECT_EQ(Grapple("exit").GetAttachedItem(2), &level.Item("sack"));
}

TEST_F(UsableActions, UserHoldsTheUsableAndTravelsThroughIt)
{
    Run("Type = 'grappleusable', target = 1, slot = 3, landon = true");
    EXPECT_TRUE(Grapple("player").GetSlots().at(3).moveGrappler);
    Run("Type = 'teleporter', slot = 255", "bin");
    EXPECT_EQ(level.Position("player").x, 900.0f);
    Run("Type = 'setgrappleeasusable', slot = 3");
    Run("Type = 'setgrappleeasusable', slot = 0");
    EXPECT_EQ(level.Player().GetUsable()->GetUsableItem(), &level.Item("exit"));
}

} // namespace
