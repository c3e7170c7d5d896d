#include "sim/combat/CombatTesting.h"

#include "sim/combat/TargetingAttributes.h"
#include "sim/combat/TargetingComponent.h"
#include "sim/game/PlayerInventoryComponent.h"
#include "sim/movement/AcrobaticsManager.h"
#include "sim/output/UIEvents.h"
#include "util/Math.h"
#include "util/StringUtil.h"

using namespace Sim;

namespace
{

/// The player at the origin with two darts, whose entry takes the `projectile` fields.
class Thrower : public CombatScene
{
public:
    Thrower(const char* projectile, const char* level, const char* targeting = "")
        : CombatScene(Util::Format(R"(
            fighter_type{ name = "thrower", type = "player", acrobatics = { canswing = true },
                inventory = { maxenergy = 10, energyregenrate = 0, consumables = { { name = "dart", maxcount = 2, canbeselected = true } } },
                targeting = { aimingsimspeed = 0.25, aimingsnapdistance = 40, autoaimsnapdistance = 40, segmenttagdistance = 30,
                    grenadeaimingeffect = "arc", grenadeaimingendeffect = "arcend", taggableitemeffect = "taggable", itemtageffect = "tag",
                    groundtageffect = "tag", targetedswingpointeffect = "hook", targeteditempeg = "glow",
                    projectiles = { { consumable = "dart", speed = 1000, aimdistance = 1000, maxtargets = 3, tags = "sharp", %s } }, %s } }
            player{ type = "thrower", at = { 0, 16 } }
            fighter_type{ name = "bird", tags = { "feathered" }, physics = { fixed = true } }
            function bird(name, x, y) item{ name = name, type = "bird", at = { x, y } } end
            %s)",
                                   projectile, targeting, level))
    {
    }

    TargetingComponent& Targeting() const { return *Player().GetTargeting(); }
    const sAimState& Aim() const { return Targeting().GetAimState(); }

    /// Holds the aim button, and the stick at that many degrees, for one tick and after.
    void AimAt(float degrees)
    {
        Controller().Press(Input::GameControl::Sneak);
        SetStick(Math::Radians(degrees));
        Step();
    }

    void ThrowAt(float degrees)
    {
        AimAt(degrees);
        Targeting().Throw();
    }

    void StopAiming()
    {
        Controller() = {};
        Step();
    }

    void PointAt(Vect2 point)
    {
        Simulation().SetViewRect({{-640, -100}, {1280, 720}});
        Controller().SetPointer(static_cast<int>(point.x + 640), static_cast<int>(620 - point.y));
        Step();
    }
};

constexpr const char* kDart = "targetmode = 1, cantagitems = true";
constexpr const char* kThreeBirds = "bird('a', 300, 16)  bird('b', 300, 316)  bird('c', 0, 316)";

TEST(Aiming, SlowsTimeUntilTheEnergyIsGoneAndNeedsANewPress)
{
    Thrower scene(kDart, "", "aimingenergydrain = 60");
    scene.AimAt(0);
    EXPECT_EQ(scene.Simulation().GetTimeScale(), 0.25f);
    EXPECT_EQ(scene.StepUntil([&] { return !scene.Targeting().IsAiming(); }), 9);
    EXPECT_EQ(scene.Simulation().GetTimeScale(), 1.0f);
    EXPECT_TRUE(scene.Effects("arc"_hash).empty());

    scene.Player().GetInventory()->FillEnergy();
    scene.Step(3);
    EXPECT_FALSE(scene.Targeting().IsAiming());
    scene.StopAiming();
    scene.AimAt(0);
    EXPECT_TRUE(scene.Value("player", "isaiming"_hash).AsBool());

    scene.Player().GoToState("no_reactions"_hash);
    scene.Step();
    EXPECT_FALSE(scene.Targeting().IsAiming());
}

TEST(Aiming, LineSnapsToTheItemNearestItOrEndsAtAWall)
{
    Thrower scene(
        kDart, "wall{ x = 600, faces = 'left' }  bird('off', 200, 50)  bird('on', 400, 26)  bird('hidden', 700, 16)");
    scene.AimAt(0);
    EXPECT_EQ(scene.Aim().targetItemId, scene.Item("on").GetId());
    EXPECT_POINT_NEAR(scene.Aim().launchVelocity, 999.7, 25, 0.1f);
    EXPECT_EQ(scene.External().pegEffects.size(), 1u);
    EXPECT_EQ(scene.Effects("taggable"_hash).size(), 2u);
    EXPECT_EQ(scene.Effects("arc"_hash).at(0).params.tags, cTagSet{"valid"_hash});

    scene.AimAt(45);
    EXPECT_POINT_NEAR(scene.Aim().targetPoint, 600, 616, 0.1f);
    EXPECT_POINT_NEAR(scene.Aim().surfaceNormal, -1, 0, 0.001f);
    EXPECT_EQ(scene.Events("on"), Names("ontargeted", "onstoptargeted"));
    EXPECT_TRUE(scene.External().pegEffects.empty());
    EXPECT_EQ(scene.Effects("arc"_hash).at(0).params.tags, cTagSet{"invalid"_hash});

    scene.StopAiming();
    EXPECT_TRUE(scene.Effects("taggable"_hash).empty());
}

TEST(Aiming, PointerPicksOnlyWhatIsNearIt)
{
    Thrower scene(kDart, kThreeBirds);
    scene.Controller().Press(Input::GameControl::Sneak);
    scene.PointAt({150, 166});
    EXPECT_EQ(scene.Aim().targetItemId, kNoItem);
    EXPECT_POINT_NEAR(scene.Effects("arc"_hash).at(0).points.back(), 150, 166, 1.0f);

    scene.PointAt({280, 296});
    EXPECT_EQ(scene.Aim().targetItemId, scene.Item("b").GetId());
    for (const auto& mark : scene.Effects("taggable"_hash))
        EXPECT_EQ(mark.params.tags.Contains("mouseover"_hash), mark.params.ownerId == scene.Item("b").GetId());
}

TEST(Aiming, UnknownTargetModeLeaksNoEffects)
{
    Thrower scene("targetmode = 7", "");
    scene.AimAt(0);
    scene.PointAt({100, 100});
    scene.Step(10);
    EXPECT_LE(scene.Effects("arc"_hash).size(), 1u);
    scene.StopAiming();
    EXPECT_TRUE(scene.Effects("arc"_hash).empty());
}

TEST(Aiming, ArcLandsByTheProjectilesGravityAndMarksWhoWouldHear)
{
    Thrower scene(
        "targetmode = 2, cantagcollision = true, projectile = 'feather', arearadius = 200, areadefaultradius = 100,"
        "arearingeffect = 'ring', areatargeteffect = 'ear'",
        R"(item_type{ name = "feather", physics = { gravitymultiplier = 0.5 } }
                     behaviour_graph{ name = "still", states = { { name = "idle", behaviour = { type = "nullbehaviour" } } } }
                     fighter_type{ name = "guard", ai = { bgraph = "still", hearingrange = 10 } }
                     fighter{ "near", 650, type = "guard" }  fighter{ "far", 1500, type = "guard" })");
    scene.AimAt(45);
    EXPECT_POINT_NEAR(scene.Aim().targetPoint, 546, 0, 15.0f);
    EXPECT_EQ(scene.Aim().pathPoints.back(), scene.Aim().targetPoint);
    EXPECT_EQ(scene.Effects("arcend"_hash).size(), 1u);
    EXPECT_EQ(scene.Effects("ring"_hash).at(0).params.attachment.m[0], 2);
    ASSERT_EQ(scene.Effects("ear"_hash).size(), 1u);
    EXPECT_EQ(scene.Effects("ear"_hash)[0].params.ownerId, scene.Item("near").GetId());

    scene.AimAt(85);
    EXPECT_TRUE(scene.Effects("ear"_hash).empty());
}

TEST(Tagging, IsLimitedByTheStockAndUntaggingFreesOneAfterTheTick)
{
    Thrower scene(kDart, kThreeBirds);
    const auto& flights = scene.Targeting().GetFlights();
    for (const float degrees : {0.0f, 45.0f, 90.0f})
        scene.ThrowAt(degrees);
    ASSERT_EQ(flights.size(), 2u);
    EXPECT_EQ(flights[1].targetItemId, scene.Item("b").GetId());
    EXPECT_POINT_NEAR(flights[1].direction, 0.7071, 0.7071, 0.001f);
    EXPECT_EQ(scene.Effects("tag"_hash).size(), 2u);
    EXPECT_EQ(scene.CountEvents("c", "ontargettagged"_hash), 0);
    EXPECT_TRUE(scene.Ask("player", "taggedprojectiles"_hash, "sharp"_hash));

    scene.ThrowAt(0);
    EXPECT_EQ(scene.CountEvents("a", cHashedString{0xD9701F76}), 1);
    EXPECT_EQ(scene.CountEvents("player", cHashedString{0xB23CFC6E}), 1);
    EXPECT_FALSE(scene.Targeting().CanThrow(*scene.Targeting().GetSelectedProjectile()));
    scene.ThrowAt(90);
    EXPECT_EQ(scene.CountEvents("c", "ontargettagged"_hash), 1);

    scene.Retire("b");
    scene.Retire("c");
    scene.Step(2);
    scene.Targeting().ClearTaggedFlights();
    EXPECT_TRUE(flights.empty());
    EXPECT_TRUE(scene.Effects("tag"_hash).empty());
}

TEST(Tagging, GroundTagsCloseTogetherAreOneTag)
{
    Thrower scene("targetmode = 1, cantagcollision = true", "wall{ x = 300, faces = 'left' }");
    for (const float degrees : {10.0f, 40.0f, 12.0f})
        scene.ThrowAt(degrees);
    scene.ThrowAt(90);
    ASSERT_EQ(scene.Targeting().GetFlights().size(), 1u);
    EXPECT_POINT_NEAR(scene.Targeting().GetFlights()[0].targetPoint, 300, 267.7, 0.1f);
    EXPECT_EQ(scene.CountEvents("player", "ontargettagfail"_hash), 1);
}

TEST(Throwing, OutsideAimingUsesTheDefaultAimOrLocksTheCombatAim)
{
    Thrower scene("targetmode = 1, cantagitems = true, defaultaim = 0.785", kThreeBirds);
    scene.Targeting().Throw();
    scene.Targeting().Throw();
    ASSERT_EQ(scene.Targeting().GetFlights().size(), 1u);
    const sProjectileFlight flight = scene.Targeting().GetFlights()[0];
    EXPECT_EQ(flight.targetItemId, scene.Item("b").GetId());
    EXPECT_FALSE(flight.thrownWhileAiming);
    EXPECT_TRUE(scene.Effects("tag"_hash).empty());

    scene.Targeting().ReleaseProjectile(flight.serial);
    scene.Retire("b");
    scene.Step(2);
    scene.Targeting().Throw();
    EXPECT_TRUE(scene.Targeting().GetFlights().empty());
    EXPECT_NEAR(scene.Combat("player").GetAimAngle(), 0.785, 0.001);

    scene.Player().GetInventory()->SetItemCount("dart"_hash, 0);
    scene.Targeting().Throw();
    EXPECT_EQ(scene.External().Events<cUIGenericEvent>().size(), 1u);
}

TEST(Throwing, AreaProjectileTargetsTheThrower)
{
    Thrower scene("targetmode = 3", "");
    scene.Targeting().Throw();
    EXPECT_EQ(scene.Targeting().GetFlights().at(0).targetItemId, scene.Player().GetId());
    EXPECT_EQ(scene.CountEvents("player", cHashedString{0x2A1D11A2}), 1);
}

TEST(Throwing, TrackedProjectileIsTriggeredReplacedOrForgotten)
{
    Thrower scene(kDart, kThreeBirds);
    TargetingComponent& targeting = scene.Targeting();
    targeting.SetTaggedItem("dart"_hash, scene.Item("b").GetId());
    targeting.SetTaggedItem("dart"_hash, scene.Item("c").GetId());
    targeting.Throw();
    EXPECT_EQ(scene.Events("b"), Names("remoteretire"));
    EXPECT_EQ(scene.Events("c"), Names("remoteactivate"));
    EXPECT_TRUE(targeting.GetFlights().empty());

    targeting.SetTaggedItem("dart"_hash, scene.Item("b").GetId());
    scene.Item("b").State().parentId = scene.Player().GetId();
    scene.Retire("b");
    scene.Step(2);
    EXPECT_FALSE(targeting.IsTracked("dart"_hash));

    scene.Item("c").State().parentId = scene.Player().GetId();
    targeting.Reset();
    scene.Step();
    EXPECT_EQ(scene.FindItem("c"), nullptr);
}

TEST(AlwaysAiming, PrefersASwingPointAheadKeepsItsMarkAndClaimsItOnAThrow)
{
    Thrower scene("targetmode = 1, cantagswingpoints = true, alwaysaiming = true",
                  "swing_point{ at = { -100, 60 } }  swing_point{ at = { 20, 200 } }  swing_point{ at = { 500, 400 }, "
                  "tags = 'lamp' }",
                  "swingpointaimingtags = { { tags = 'ready' } }");
    scene.Step(5);
    EXPECT_EQ(scene.Targeting().GetAlwaysAimingState().swingPointId, 2);
    EXPECT_TRUE(scene.Ask("player", "aimingswingpoint"_hash, "lamp"_hash));
    EXPECT_EQ(scene.External().CountSpawned("hook"_hash), 1);
    EXPECT_EQ(scene.Effects("hook"_hash).at(0).params.tags, (cTagSet{"ready"_hash, "gamepad"_hash}));

    scene.PointAt({20, 170});
    EXPECT_TRUE(scene.Targeting().HasHookTarget());
    scene.Targeting().ThrowAlwaysAiming();
    scene.Targeting().Update(0.0f);
    EXPECT_EQ(scene.Simulation().GetAcrobaticsManager()->FindSwingPoint(1)->holder, scene.Player().GetId());

    scene.Combat("player").SetDead(true);
    scene.Step();
    EXPECT_TRUE(scene.Effects("hook"_hash).empty());
}

TEST(TargetingAttributes, DropsAnEntryWhoseProjectileIsMissingAndKeepsTheLastOfEachConsumable)
{
    CombatScene scene("");
    sTargetingAttributes attributes;
    attributes.Load(LuaObject::Evaluate(R"({ projectiles = { { consumable = "a", projectile = "nowhere" },
        { consumable = "b", speed = 1, layer = 2 }, { consumable = "b", speed = 2, layer = 3, projectile = "crate" } } })"));
    EXPECT_EQ(attributes.FindProjectile("a"_hash), nullptr);
    EXPECT_EQ(attributes.FindProjectile("b"_hash)->speed, 2);
    EXPECT_EQ(attributes.FindProjectile("b"_hash)->layer, DrawLayer::Middle);
}

} // namespace
