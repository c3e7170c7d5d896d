#include "sim/movement/GrappleComponent.h"
#include "sim/movement/MovementFixture.h"

using namespace Sim;

namespace
{

/// A porter's symbol "grip", in slot 0, is at (60, 100); a sack's is at (0, 10).
struct Grapple : testing::Test
{
    void Attach(const char* porter, bool moveGrappler = false)
    {
        level.Item(porter).GetGrapple()->AttachItem(0, &level.Item("sack"), moveGrappler);
        level.Step();
    }

    TestLevel level{kMovementLua + R"(
        local function kind(name, grip, canbegrappled)
            canim{ name = name, source = [[sprite{ name = "grip", box = { -1, -1, 1, 1 } }
                rig{ joints = { { name = "grip", at = ]] .. grip .. [[ } }, labels = { { name = "pose", frames = 1, keys = { {} } } } }]] }
            state_graph{ name = name, States = { state("idle", "grapple"), state("limp") } }
            item_type{ name = name, physics = { radius = 16 }, viz = { sources = { name }, skins = { name } },
                       grapple = { grapplenode = "grip", canbegrappled = canbegrappled } }
        end
        kind("porter", "{ 60, 100 }, material = 0", false)  kind("sack", "{ 0, 10 }", true)
        floor{ y = 0 }  wall{ x = 1040, faces = "left", tags = "noclimb" }
        item{ type = "porter", name = "first", at = { 0, 16 }, facing = "left" }
        item{ type = "porter", name = "second", at = { 1000, 16 } }
        item{ type = "sack", at = { 500, 16 } })"};
    const NameList grappleEvents = Names("grappled", "releasedfromgrapple");
};

} // namespace

TEST_F(Grapple, SecondGrapplerTakesOverAndDropsItsLoadWhenDestroyed)
{
    const cGameItem& sack = level.Item("sack");
    Attach("first");
    level.Step(10);
    EXPECT_LT(sack.GetPosition().Distance({-60, 116}), 0.1f);
    EXPECT_FALSE(sack.IsFacingRight());

    Attach("second");
    EXPECT_EQ(EventsAmong(level, "sack", grappleEvents), Names("grappled", "releasedfromgrapple", "grappled"));
    EXPECT_FALSE(Is(level.Item("first"), "hasgrapplee"_hash));
    EXPECT_LT(sack.GetPosition().x, 1040.0f) << "pinned through the wall";

    Destroy(level, "second");
    level.Step(60);
    EXPECT_FALSE(Is(sack, "hasgrappler"_hash));
    EXPECT_NEAR(sack.GetPosition().y, 16.0f, 0.5f);
}

TEST_F(Grapple, HoldEndsWithTheTagOrTheGrapplee)
{
    cGameItem& porter = level.Item("first");
    porter.GetGrapple()->AttachItem(0, &level.Item("second"), false);
    EXPECT_FALSE(Is(porter, "isgrappling"_hash));

    Attach("first");
    porter.GoToState("limp"_hash);
    level.Step();
    EXPECT_EQ(EventsAmong(level, "sack", grappleEvents), grappleEvents);

    porter.GoToState("idle"_hash);
    Attach("first");
    Destroy(level, "sack");
    level.Step();
    EXPECT_FALSE(Is(porter, "hasgrapplee"_hash));
}

TEST_F(Grapple, ReleaseIntoAStateLinesUpTheSymbols)
{
    Attach("first");
    level.Item("first").GetGrapple()->ReleaseSlot(0, {.state = "limp"_hash, .matchFacing = false});
    EXPECT_LT(level.Position("sack").Distance({-60, 106}), 0.1f);
    EXPECT_TRUE(level.Item("sack").IsFacingRight());
    EXPECT_EQ(level.CountEvents("sack", "releasedfromgrapple"_hash), 0);
}

TEST_F(Grapple, GrapplerCanGoToItsGrapplee)
{
    level.Step(3);
    Attach("first", true);
    EXPECT_NEAR(level.Position("first").x, 500.0f, 0.1f);
    EXPECT_TRUE(level.Item("first").IsFacingRight());
    level.Step();
    EXPECT_NEAR(level.Position("sack").x, 560.0f, 0.1f);
}
