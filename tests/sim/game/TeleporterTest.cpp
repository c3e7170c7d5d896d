#include "sim/core/GameItem.h"
#include "sim/game/TeleporterComponent.h"
#include "sim/movement/GrappleComponent.h"
#include "support/TestLevel.h"

#include <gtest/gtest.h>

using namespace Sim;

namespace
{

class Teleporter : public testing::Test
{
protected:
    TestLevel level{R"(
        floor{ y = 0 }
        item_type{ name = "vent", physics = { fixed = true }, grapple = { canbegrappled = true }, teleporter = {} }
        state_graph{ name = "vent", States = { { name = "idle", tags = "grapple" } } }
        item_type{ name = "cat", physics = { radius = 16 }, grapple = { canbegrappled = true } }
        item{ type = "vent", name = "in", at = { 0, 16 }, GroupLinks = { { key = "teleporter", value = 1 } } }
        item{ type = "vent", name = "out", at = { 900, 16 }, ItemGroups = { 1 } }
        item{ type = "cat", at = { 0, 16 } })"};
    cGameItem& entrance = level.Item("in");
    cGameItem& exit = level.Item("out");
    cGameItem& cat = level.Item("cat");
};

} // namespace

TEST_F(Teleporter, GrappleeArrivesInTheSameSlotAfterTheDelay)
{
    entrance.GetGrapple()->AttachItem(1, &cat, false);
    entrance.GetTeleporter()->SendGrapplee(1, 0.49f);
    EXPECT_EQ(level.StepUntilEvent("out", "onteleport"_hash), 30);
    EXPECT_EQ(exit.GetGrapple()->GetAttachedItem(1), &cat);
    EXPECT_FALSE(entrance.GetGrapple()->HasGrapplee());
    EXPECT_FALSE(cat.IsFrozen());
    EXPECT_NEAR(cat.GetPosition().x, 900.0f, 0.01f);
}

TEST_F(Teleporter, HolderGoesAtOnceButNotThroughAnEndWithoutALink)
{
    cat.GetGrapple()->AttachItem(0, &entrance, true);
    entrance.GetTeleporter()->SendHolder(0.0f);
    EXPECT_EQ(cat.GetPosition().x, 900.0f);
    EXPECT_EQ(cat.GetGrapple()->GetAttachedItem(0), &exit);

    exit.GetTeleporter()->SendHolder(0.0f);
    EXPECT_EQ(cat.GetGrapple()->GetAttachedItem(0), &exit);
}
