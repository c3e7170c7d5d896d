#include "sim/combat/TargetingComponent.h"
#include "sim/core/GameItemRegistry.h"
#include "sim/game/PlayerInventoryComponent.h"
#include "sim/physics/PhysicsComponent.h"
#include "support/Printers.h"
#include "support/sim/CombatScene.h"
#include "util/Math.h"
#include "util/StringUtil.h"

#include <gtest/gtest.h>

using namespace Sim;

namespace
{

constexpr const char* kThrow = "{ { Type = 'throwcurrentprojectile' } }";
constexpr const char* kThrowUpward =
    "{ { Type = 'throwcurrentprojectile', consumable = 'dart', angle = math.pi / 2 } }";

/// The player at the origin with two darts, whose entry takes the `projectile` fields.
class DartScene : public CombatScene
{
public:
    explicit DartScene(const char* projectile, const char* scenery = "")
        : CombatScene(Util::Format(R"(
            state_graph{ name = "dart", States = { { name = "idle" }, { name = "fly", tags = "flying" } } }
            item_type{ name = "dart", physics = { radius = 2, gravitymultiplier = 0 }, combat = {} }
            fighter_type{ name = "thrower", type = "player",
                inventory = { maxenergy = 10, consumables = { { name = "dart", maxcount = 2, cooldown = 0.5 } } },
                targeting = { aimingsimspeed = 1, aimingsnapdistance = 40, autoaimsnapdistance = 40, throwenergyuse = 3,
                    projectiles = { { consumable = "dart", projectile = "dart", state = "fly", speed = 1000, layer = 2,
                                      targetmode = 1, aimdistance = 1000, maxtargets = 3, tags = "sharp", %s } } } }
            player{ type = "thrower", at = { 0, 16 } }
            fighter_type{ name = "bird", physics = { fixed = true } }
            function bird(name, x, y) item{ name = name, type = "bird", at = { x, y } } end
            %s)",
                                   projectile, scenery))
    {
    }

    TargetingComponent& Targeting() const { return *Player().GetTargeting(); }
    std::uint32_t DartsLeft() const { return Player().GetInventory()->GetItemCount("dart"_hash); }
    const std::vector<cGameItem*>& JustThrown() const { return Simulation().GetRegistry().GetPendingItems(); }

    void TagAt(float degrees)
    {
        Controller().Press(Input::GameControl::Sneak);
        SetStick(Math::Radians(degrees));
        Step();
        Targeting().Throw();
    }
};

TEST(ProjectileActions, PlainThrowMakesTheThrowersItemAndUsesACharge)
{
    DartScene scene("");
    scene.Run(kThrowUpward, "player");
    scene.Run(kThrowUpward, "player");
    ASSERT_EQ(scene.JustThrown().size(), 1u) << "the second throw falls in the cooldown";
    EXPECT_EQ(scene.DartsLeft(), 1u);
    EXPECT_EQ(scene.CountSimEvents("itemused"_hash), 1);

    const cGameItem& dart = scene.Item("dart");
    EXPECT_POINT_NEAR(dart.GetPhysics()->GetVelocity(), 0, 1000, 1e-3f);
    EXPECT_EQ(dart.State().rootOwnerId, scene.Player().GetId());
    EXPECT_EQ(dart.State().team, Team::Player);
    EXPECT_EQ(dart.State().layer, DrawLayer::Front);
    EXPECT_TRUE(dart.HasStateTag("flying"_hash));
    EXPECT_EQ(scene.CountEvents("dart", "onspawn"_hash), 1);
}

TEST(ProjectileActions, SelfThrowLaunchesTheThrower)
{
    DartScene scene("projectile = '', throwself = true");
    scene.Run(kThrowUpward, "player");
    EXPECT_TRUE(scene.JustThrown().empty());
    EXPECT_EQ(scene.Events("player"), Names("fly"));
    EXPECT_POINT_NEAR(scene.Player().GetPhysics()->GetVelocity(), 0, 1000, 1e-3f);
}

TEST(ProjectileActions, QuickThrowFindsItsTargetAndIsTrackedUntilCleared)
{
    DartScene scene("cantagitems = true, tracked = true", "bird('a', 300, 16)");
    scene.Run(kThrow, "player");
    ASSERT_EQ(scene.JustThrown().size(), 1u);
    EXPECT_EQ(scene.Combat("dart").GetPreferredTargetId(), scene.Item("a").GetId());
    EXPECT_EQ(scene.Player().GetInventory()->GetEnergy(), 10.0f);
    EXPECT_TRUE(scene.Targeting().IsTracked("dart"_hash));

    scene.Run("{ { Type = 'cleartrackedproj', projectile = 'dart' } }");
    EXPECT_EQ(scene.CountEvents("dart", "remoteretire"_hash), 1);
    EXPECT_FALSE(scene.Targeting().IsTracked("dart"_hash));
}

TEST(ProjectileActions, TagsAllFlyAtOnceForEnergyOrAreDropped)
{
    for (const bool dropped : {false, true})
    {
        DartScene scene("cantagitems = true", "bird('a', 300, 16)  bird('b', 0, 316)");
        scene.TagAt(0);
        scene.TagAt(90);
        scene.Run("{ { Type = 'breakaiming' } }", "player");
        if (dropped)
            scene.Run("{ { Type = 'clearalltaggedprojectiles' } }", "player");
        scene.Run("{ { Type = 'throwalltaggedprojectiles' }, { Type = 'throwalltaggedprojectiles' } }", "player");
        EXPECT_EQ(scene.JustThrown().size(), dropped ? 0u : 2u);
        EXPECT_EQ(scene.DartsLeft(), dropped ? 2u : 1u) << "no charge is taken during the cooldown";
        EXPECT_EQ(scene.Player().GetInventory()->GetEnergy(), dropped ? 10.0f : 4.0f);
        scene.Step();
        EXPECT_FALSE(scene.Targeting().IsAiming()) << "though the button is still held";
        EXPECT_TRUE(scene.Targeting().GetFlights().empty());
    }
}

TEST(ProjectileActions, ThrowAtTheGroundFollowsThePredictedPath)
{
    DartScene scene("cantagcollision = true", "wall{ x = 400, faces = 'left' }");
    scene.TagAt(45);
    const Vect2 target = scene.Targeting().GetFlights().at(0).targetPoint;
    scene.Run(kThrow, "player");
    EXPECT_NE(scene.Item("dart").GetPhysics()->GetMotionController(), nullptr);
    EXPECT_GT(scene.StepUntil([&] { return scene.Position("dart").Distance(target) < 20.0f; }, 60), 0);
}

} // namespace
