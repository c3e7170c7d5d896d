#include "sim/combat/TargetingComponent.h"
#include "sim/movement/AcrobaticsManager.h"
#include "sim/movement/MovementFixture.h"
#include "sim/movement/MovementNames.h"
#include "sim/movement/ProjectileComponent.h"

using namespace Sim;
using Movement::kPullArrivedEvent;

namespace
{

const std::string kPendulum = kMovementLua + R"(
    state_graph{ name = "bob", States = { state("idle", "swinging"), state("limp") } }
    item_type{ name = "bob", physics = { radius = 8 },
               swinging = { mindistance = 100, maxdistance = 600, damping = 1, maxswingspeed = 2000, groundtag = "beam" } }
    item{ type = "bob", at = { 0, 0 } }  floor{ y = -3000 }
)";
constexpr const char* kAttach = R"({ { Type = "swingaction", attach = true } })";

const NameList kRopeEvents =
    Names("onprojectilecollide", "onprojectilepulled", "onprojectilecancel", kPullArrivedEvent);

struct RopeProjectile : testing::Test
{
    RopeProjectile() { level.Step(3); }

    void Launch(const char* type, const char* thrower, const sProjectileFlight& flight)
    {
        cGameItem& rope = level.Spawn(std::string("{ type = '") + type + "', at = { 0, 30 } }");
        rope.State().rootOwnerId = level.Item(thrower).GetId();
        BodyOf(rope).velocity = flight.direction * 1200.0f;
        rope.GetProjectile()->Launch(flight);
    }

    /// Lets targeting pick the swing point, and throws at it.
    void ThrowHook()
    {
        level.SetStick(0.8f);
        level.Tap(Input::GameControl::Hook);
        level.SetStick(0.0f, 0);
        level.Run("{ { Type = 'throwalltaggedprojectiles' } }", "player");
        ASSERT_NE(level.FindItem("hook"), nullptr);
    }

    TestLevel level{kMovementLua + R"(
        state_graph{ name = "hero", States = {
            state("idle", nil, { onprojectilepulled = "pulled" }), state("recall", RECALLING),
            state("pulled", PULLED, { ["arrived_hfha9xq"] = "hang" }), state("hang", HANGING) } }
        local weightless = { radius = 2, gravitymultiplier = 0 }
        item_type{ name = "hook", physics = weightless,
                   projectile = { collidedistance = 40, pullparentoncollide = true, pullparentaccel = 3000 } }
        item_type{ name = "dart", physics = weightless, projectile = { collidedistance = 20, releaseoncollide = true } }
        item_type{ name = "hero", type = "player", physics = { radius = 16 }, acrobatics = {}, combat = { health = 1 },
            inventory = { consumables = { { name = "hook", maxcount = 1, infiniteammo = true } } },
            targeting = { autoaimsnapdistance = 500, projectiles = { { consumable = "hook", projectile = "hook", speed = 1200,
                targetmode = 1, aimdistance = 1000, alwaysaiming = true, cantagswingpoints = true } } } }
        item_type{ name = "rival", physics = { fixed = true }, acrobatics = {}, stategraph = { statefile = "hero" } }
        floor{ y = 0 }  swing_point{ at = { 400, 400 } }
        player{ type = "hero", at = { 0, 16 } }  item{ type = "rival", at = { -300, 100 } })"};
};

} // namespace

TEST(Swinging, PendulumSettlesBelowItsPivotAndReelsIn)
{
    TestLevel level(kPendulum + R"(ceiling{ y = 200, tags = "beam" })");
    ASSERT_TRUE(level.Run(kAttach, "bob"));
    EXPECT_EQ(level.CountEvents("bob", "onswing"_hash), 1);
    EXPECT_GT(level.StepUntil([&] { return level.Position("bob").x > 300.0f; }, 90), 0);
    level.Step(900);
    EXPECT_NEAR(level.Position("bob").x, 200.0f, 20.0f);

    level.Run(R"({ { Type = "swingspeed", type = 1, value = 120 }, { Type = "swingspeed", type = 2 } })", "bob");
    level.Step(300);
    EXPECT_NEAR(level.Position("bob").Distance({200, 200}), 100.0f, 4.0f);
    EXPECT_EQ(level.Log().Count("unknown SwingSpeedActionType: 2"), 1);

    level.Item("bob").GoToState("limp"_hash);
    level.Step(60);
    EXPECT_LT(level.Position("bob").y, -1000.0f);
}

TEST(Swinging, RopeTakesOnlyToTaggedEdges)
{
    TestLevel level(kPendulum + "ceiling{ y = 200 }");
    level.Run(kAttach, "bob");
    EXPECT_EQ(level.CountEvents("bob", "onswing"_hash), 0);
}

TEST_F(RopeProjectile, HookPullsItsThrowerOntoTheSwingPoint)
{
    ASSERT_NO_FATAL_FAILURE(ThrowHook());
    level.Step(120);
    EXPECT_EQ(EventsAmong(level, "hook", kRopeEvents), Names("onprojectilecollide", kPullArrivedEvent));
    EXPECT_EQ(EventsAmong(level, "player", kRopeEvents), Names("onprojectilepulled", kPullArrivedEvent));
    EXPECT_TRUE(Is(level.Player(), "isswinging"_hash));
    EXPECT_EQ(level.Position("player"), (Vect2{400, 400}));
    EXPECT_TRUE(level.Player().GetTargeting()->GetFlights().empty());
}

TEST_F(RopeProjectile, HookIsCancelledWhenAnotherTakesThePoint)
{
    ASSERT_NO_FATAL_FAILURE(ThrowHook());
    level.Item("rival").GoToState("pulled"_hash);
    level.Step(3);
    level.Simulation().GetAcrobaticsManager()->OccupyNode(0, level.Item("rival").GetId());
    level.Step(60);
    EXPECT_EQ(EventsAmong(level, "hook", kRopeEvents), Names("onprojectilecancel"));
    EXPECT_EQ(EventsAmong(level, "player", kRopeEvents), Names("onprojectilecancel"));
    EXPECT_TRUE(level.Player().GetTargeting()->GetFlights().empty());
}

TEST_F(RopeProjectile, PullEndsWhenThePointDisappears)
{
    ASSERT_NO_FATAL_FAILURE(ThrowHook());
    ASSERT_GT(level.StepUntilEvent("player", "onprojectilepulled"_hash), 0);
    level.Step(10);
    level.Simulation().GetAcrobaticsManager()->RemoveSwingPoint(0);
    level.Step(120);
    EXPECT_EQ(level.CountEvents("player", "onprojectilecancel"_hash), 1);
    EXPECT_NEAR(level.Position("player").y, 16.0f, 0.5f);
}

TEST_F(RopeProjectile, ReachesItsTargetOnAPathOfAnyLength)
{
    const std::vector<Vect2> paths[] = {{}, {{0, 30}}, {{0, 30}, {200, 300}, {400, 300}, {600, 100}}};
    for (const std::vector<Vect2>& path : paths)
    {
        Launch("dart", "rival",
               {.active = true, .targetPoint = {600, 100}, .direction = {0.6f, 0.8f}, .pathPoints = path});
        const cGameItem& dart = level.Item("dart");
        float highest = 0.0f;
        const auto hasArrived = [&] {
            highest = std::max(highest, dart.GetPosition().y);
            return std::ranges::count(level.Events(dart.GetId()), "onprojectilecollide"_hash) > 0;
        };
        EXPECT_GT(level.StepUntil(hasArrived, 90), 0) << path.size();
        EXPECT_EQ(dart.GetPosition(), (Vect2{600, 100}));
        EXPECT_EQ(highest > 250.0f, path.size() > 2);
        Destroy(level, "dart");
    }
}

TEST_F(RopeProjectile, RecalledHookFliesBackWithoutPulling)
{
    ASSERT_NO_FATAL_FAILURE(ThrowHook());
    level.Step(10);
    level.Player().GoToState("recall"_hash);
    EXPECT_GT(level.StepUntilEvent("hook", "onprojectilecollide"_hash, 30), 0);
    EXPECT_EQ(level.CountEvents("player", "onprojectilepulled"_hash), 0);
    EXPECT_LT(level.Position("hook").Distance(level.Position("player")), 1.0f);
}
