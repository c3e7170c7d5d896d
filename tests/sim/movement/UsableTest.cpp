#include "sim/movement/MovementFixture.h"
#include "sim/movement/UsableComponent.h"

using namespace Sim;

namespace
{

const std::string kUser = kMovementLua + R"(
    state_graph{ name = "hero", States = { state("idle"), state("use", "using"), state("busy", "cantuse"),
                                           state("back", "usebehind"), state("peek", "hiding peeking") } }
    item_type{ name = "hero", type = "player", physics = { radius = 16, height = 80 },
               usable = { canbeuser = true, usedistance = 200, hidingspotswitchdistance = 500,
                          usableeffect = "glow", usableeffectmouseover = "bright", usablepegeffect = "outline" } }
    state_graph{ name = "thing", States = { state("idle", "canbeused") } }
    function thing(name, keys, type)
        type = type or {}
        keys.canbeused = true
        type.name, type.usable, type.stategraph = name, keys, { statefile = "thing" }
        type.physics = type.physics or { radius = 16 }
        item_type(type)
    end
    thing("lever", {})
    floor{ y = 0 }  player{ type = "hero", at = { 0, 16 } }
)";

UsableComponent& User(const TestLevel& level)
{
    return *level.Player().GetUsable();
}

} // namespace

TEST(Usable, OneInFrontWinsUntilItIsMuchFarther)
{
    for (const auto& [x, winner] : {std::pair{"137", "front"}, std::pair{"138", "behind"}})
    {
        TestLevel level(kUser + R"(item{ type = "lever", name = "behind", at = { -50, 16 } }
                                   item{ type = "lever", name = "front", at = { )" +
                        x + ", 16 } }");
        level.Step(3);
        EXPECT_EQ(User(level).GetUsableItem(), &level.Item(winner));
        EXPECT_EQ(level.Item(winner).GetUsable()->GetUserItem(), &level.Player());
    }
}

TEST(Usable, SearchHonoursReachFacingSightAndState)
{
    struct sCase
    {
        std::string keys, x, scenery;
        cHashedString state;
        bool found;
    };
    const sCase cases[] = {
        {"", "201", "", "idle"_hash, false},
        {"usedistance = 50", "60", "", "idle"_hash, false},
        {"", "60", "", "busy"_hash, false},
        {"mustbefacing = true", "-60", "", "idle"_hash, false},
        {"mustbefacing = true", "-60", "", "back"_hash, true},
        {"", "150", "wall{ x = 40, faces = 'left' }", "idle"_hash, false},
        {"", "150", "wall{ x = 40, faces = 'left', to = 40 }", "idle"_hash, true},
    };
    for (const auto& [keys, x, scenery, state, found] : cases)
    {
        TestLevel level(kUser + "thing('door', {" + keys + "}) item{ type = 'door', at = {" + x + ", 16} }" + scenery);
        level.Player().GoToState(state);
        level.Step(3);
        EXPECT_EQ(Is(level.Player(), "hasusable"_hash), found) << keys << ' ' << x << ' ' << scenery;
    }
}

TEST(Usable, PeekingOffersTheNextHidingSpot)
{
    TestLevel level(kUser + R"(thing("urn", {}, { tags = "hidingspot" })
        item{ type = "urn", name = "here", at = { 10, 16 } }  item{ type = "urn", name = "next", at = { 400, 16 } })");
    level.Step(3);
    EXPECT_EQ(User(level).GetUsableItem(), &level.Item("here"));
    level.Player().GoToState("peek"_hash);
    level.Step();
    EXPECT_EQ(User(level).GetUsableItem(), &level.Item("next"));
    EXPECT_EQ(level.CountEvents("here", "onusableunselected"_hash), 1);
}

TEST(Usable, UsingIsReportedAndPutsTheHighlightOut)
{
    TestLevel level(kUser + R"(item{ type = "lever", at = { 50, 16 } })");
    const auto& effects = level.External().effects;
    level.Step(5);
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(level.External().pegEffects.size(), 1u);

    level.ClearEvents();
    User(level).Use();
    level.Player().GoToState("use"_hash);
    level.Step(5);
    EXPECT_EQ(level.Events("player"), Names("onuse"));
    EXPECT_EQ(level.CountSimEvents("onused"_hash), 1);
    EXPECT_TRUE(Is(level.Item("lever"), "isbeingused"_hash));
    EXPECT_FALSE(effects[0].alive);
    EXPECT_TRUE(level.External().pegEffects.empty());

    level.Player().GoToState("idle"_hash);
    level.Step(5);
    EXPECT_EQ(level.Events("lever"), Names("onused", "startusing", "stopusing", "onusablemouseout"));
    EXPECT_TRUE(effects.back().alive);
}

TEST(Usable, DestroyedInUseLetsTheUserGo)
{
    TestLevel level(kUser + R"(item{ type = "lever", at = { 50, 16 } })");
    level.Step(3);
    level.Player().GoToState("use"_hash);
    level.Step();
    ASSERT_TRUE(Is(level.Player(), "isusing"_hash));
    Destroy(level, "lever");
    level.Step();
    EXPECT_FALSE(Is(level.Player(), "isusing"_hash));
}

TEST(Usable, PointerHasToLeaveFartherThanItCame)
{
    TestLevel level(kUser + R"(
        canim{ name = "box", source = [[sprite{ name = "hit", box = { -10, -10, 10, 10 } }
            rig{ joints = { { name = "hit" } }, labels = { { name = "pose", frames = 1, keys = { {} } } } }]] }
        thing("box", {}, { viz = { sources = { "box" }, skins = { "box" }, collisionsymbols = { "hit" } } })
        item{ type = "box", at = { 50, 16 } })");
    level.Step(3);
    level.Simulation().SetViewRect({{60, 16 - 360}, {1280, 720}});
    for (const auto& [gap, over] : {std::pair{130, false}, {120, true}, {130, true}, {145, false}, {0, true}})
    {
        level.Controller().SetPointer(gap, 360);
        level.Step();
        EXPECT_EQ(User(level).IsMouseOver(), over) << gap;
    }
    EXPECT_EQ(level.External().effects.back().params.effect, "bright"_hash);
    EXPECT_EQ(level.CountEvents("box", "onusablemouseover"_hash), 2);
}

TEST(MoveIncrement, PushedBlockStopsOnItsGrid)
{
    struct sCase
    {
        const char* increment;
        float groundSpeed;
        bool facingRight;
        float stop;
    };
    for (const auto& [increment, groundSpeed, facingRight, stop] :
         {sCase{"64", 300, true, 138}, {"64", -300, true, 10}, {"64", 300, false, 10}, {"0", 300, true, 400}})
    {
        TestLevel level(kUser + "thing('block', { movebyincrement = true, moveincrement = " + increment + R"( })
                                 item{ type = "block", at = { 10, 16 } })");
        level.Player().GoToState("busy"_hash);
        cPhysicsComponent& physics = *level.Item("block").GetPhysics();
        physics.SetPosition({100, 16}, false);
        physics.SetFacingRight(facingRight);
        level.Step(3);
        physics.Body().groundSpeed = groundSpeed;
        physics.Body().frictionOn = false;
        level.Step(60);

        const NameList step = Names("startmoveincrement", "endmoveincrement");
        EXPECT_NEAR(physics.GetPosition().x, stop, 0.1f);
        EXPECT_EQ(EventsAmong(level, "block", step), stop < 400 ? step : NameList{});
    }
}

TEST(Usable, PropRestingOnASlabIsFoundFromTheSlab)
{
    struct sCase
    {
        const char* ground;
        int top;
        int lift;
    };
    const sCase cases[] = {
        {"solid{ rect = { -300, 0, 600, 32 } }", 32, 0},       {"solid{ rect = { -300, 0, 600, 64 } }", 64, 0},
        {"solid{ rect = { -300, 0, 600, 96 } }", 96, 0},       {"solid{ rect = { -300, 0, 600, 64 } }", 64, 4},
        {"solid{ rect = { -1000, -900, 2000, 964 } }", 64, 0},
    };
    for (const auto& [ground, top, lift] : cases)
    {
        const std::string at = std::to_string(top + lift);
        TestLevel level(kUser + ground + R"( thing("scroll", {}, { physics = { fixed = true, collides = false } })
            item{ type = "scroll", at = { 60, )" +
                        at + " } }");
        level.Player().GetPhysics()->SetPosition({0.0f, top + 16.0f}, false);
        level.Step(3);
        EXPECT_TRUE(Is(level.Player(), "hasusable"_hash)) << ground << " at " << at;
    }
}
