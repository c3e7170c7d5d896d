#include "PerceptionLevel.h"
#include "sim/ai/Brain.h"
#include "sim/combat/CombatComponent.h"
#include "sim/core/GameItemRegistry.h"
#include "sim/movement/GrappleComponent.h"
#include "sim/perception/StealthComponent.h"
#include "sim/physics/PhysicsComponent.h"
#include "util/Math.h"

#include <gtest/gtest.h>

namespace
{

using namespace Sim;

constexpr cHashedString kVictimChanged = "onstealthkillvictimchanged"_hash;
constexpr const char* kGroundKill = "groundkills = { { name = 'stab', tags = { 'ready' }, maxdistance = 200 } }";
constexpr const char* kAreaKill = "areakills = { { name = 'pull', tags = { 'ready' }, size = { 1000, 1000 } } }";
constexpr const char* kDropKill = "dropkill = { tags = { 'ready' }, distance = 400 }";

/// A grapple keeps hold only of what it can pin to a symbol.
const std::string kRig = R"(
    canim{ name = "actor", source = [[sprite{ name = "grip", box = { -1, -1, 1, 1 } }
        rig{ joints = { { name = "grip", material = 0 } }, labels = { { name = "pose", frames = 1, keys = { {} } } } }]] }
    local viz, grip = { sources = { "actor" }, skins = { "actor" } }, { grapplenode = "grip" } )";

/// The player and a guard stand on a floor, both facing right.
class KillLevel : public PerceptionLevel
{
public:
    explicit KillLevel(const std::string& kills, const std::string& scene = {})
        : PerceptionLevel(
              kRig +
              "hero_type{ physics = { fixed = false }, viz = viz, grapple = grip, stealth = { canstealthkill = true, "
              "killtargeteffect = 'marker', killtargetpeg = 'glow', " +
              kills + " } }" + R"(
            guard_type{ physics = { fixed = false }, viz = viz, grapple = grip, ai = { loseenemy = { time = 1000 } } }
            file{ path = "costumes.lua", costumes = { { name = "gentle", allowtakedowns = true, limitstealthkills = true } } }
            floor{ y = 0 }  player{ type = "hero", at = { -2000, 16 } }  item{ type = "guard", at = { 0, 16 } } )" +
              scene)
    {
        Step(5);
    }

    StealthComponent& Stealth() const { return *Player().GetStealth(); }

    cGameItem* TargetFrom(Vect2 position)
    {
        Move("player", position);
        Stealth().Update(kTickSeconds);
        return Stealth().GetKillTarget();
    }

    cGameItem* TargetStandingAt(float x)
    {
        Move("player", {x, 16});
        Step(3);
        return Stealth().GetKillTarget();
    }
};

TEST(StealthKill, GroundKillNeedsAnUnawareGuardAheadWithinReach)
{
    KillLevel level(kGroundKill);
    EXPECT_EQ(level.TargetStandingAt(-201), nullptr);
    EXPECT_EQ(level.TargetStandingAt(100), nullptr);
    EXPECT_EQ(level.TargetStandingAt(-200), &level.Item("guard"));

    bool answer = false;
    EXPECT_TRUE(level.Player().QueryBool(cHashedString{0x96A00A1F}, "ground"_hash, answer) && answer);
    EXPECT_TRUE(level.Player().QueryBool("stealthkillname"_hash, "stab"_hash, answer) && answer);
    EXPECT_TRUE(level.Value("player", "facingstealthkillvictim"_hash).AsBool());
    EXPECT_FALSE(level.Value("player", "stealthkillvictimfacingme"_hash).AsBool());

    level.Item("guard").GetBrain()->AcquireTarget(level.Player().GetId());
    EXPECT_EQ(level.TargetStandingAt(-100), nullptr);
    level.Item("guard").GetBrain()->MarkTargetLost();
    EXPECT_NE(level.TargetStandingAt(-100), nullptr);
    level.Player().GoToState("hide"_hash);
    EXPECT_EQ(level.TargetStandingAt(-100), nullptr);
}

TEST(StealthKill, WhatEachKindDemands)
{
    const std::string wall = "solid{ rect = { -60, -10, 20, 300 } }";
    const auto area = [](const std::string& keys) {
        return "areakills = { { tags = { 'ready' }, offset = { 100, 0 }, size = { 50, 50 }, " + keys + " } }";
    };
    const auto pounce = [](const std::string& keys) { return "pouncekill = { tags = { 'ready' }, " + keys + " }"; };
    const struct
    {
        std::string kills;
        std::string scene;
        bool offered;
    } cases[] = {
        {kGroundKill, wall, false},
        {area(""), "", true},
        {area("offset = { -100, 0 }"), "", false},
        {area("facingme = true"), "", false},
        {area("facingaway = true"), "", true},
        {area(""), wall, false},
        {area("ignorecollision = true"), wall, true},
        {area("asvictim = { type = 'hastag', source = 'state', tag = 'hiding' }"), "", false},
        {pounce("height = 200, drop = 50, distance = 100"), "", true},
        {pounce("height = 200, drop = 50, distance = 99"), "", false},
        {pounce("height = 5, drop = 50, distance = 100"), "", false},
        {pounce("height = 200, drop = 50, distance = 100"), wall, false},
    };
    for (const auto& test : cases)
        EXPECT_EQ(KillLevel(test.kills, test.scene).TargetStandingAt(-100) != nullptr, test.offered)
            << test.kills << test.scene;
}

TEST(StealthKill, CostumeSwapsKillsForTakedownsAndScriptsForbidBoth)
{
    KillLevel level(kGroundKill + std::string(", takedown = { tags = { 'ready' }, maxdistance = 400 }"));
    EXPECT_EQ(level.TargetStandingAt(-300), nullptr);
    level.Player().SetCostume("gentle"_hash);
    EXPECT_NE(level.TargetStandingAt(-100), nullptr);
    EXPECT_EQ(level.Stealth().GetKillKind(), KillKind::Takedown);
    level.Player().SetValue("stealthkillsdisabled"_hash, sValue(true));
    EXPECT_EQ(level.TargetStandingAt(-100), nullptr);
}

TEST(StealthKill, LedgeTakedownNeedsTheCostumeAndCannotBeGrabbed)
{
    KillLevel level("ledgetakedown = { tags = { 'ready' }, offset = { 100, 0 }, size = { 50, 50 } }");
    EXPECT_EQ(level.TargetStandingAt(-100), nullptr);
    level.Player().SetCostume("gentle"_hash);
    EXPECT_NE(level.TargetStandingAt(-100), nullptr);
    EXPECT_EQ(level.Stealth().GetKillKind(), KillKind::LedgeTakedown);

    level.Player().GoToState("kill"_hash);
    level.Stealth().GrabVictim(0, false);
    EXPECT_FALSE(level.Player().GetGrapple()->HasGrapplee());
}

TEST(StealthKill, NearestIsChosenThenCyclingAndTheStickSteer)
{
    KillLevel level(kAreaKill, R"(item{ type = "guard", name = "behind", at = { -400, 16 } }
                                  item{ type = "guard", name = "beyond", at = { 200, 16 } })");
    EXPECT_EQ(level.TargetStandingAt(-100), &level.Item("guard"));
    for (const auto& [direction, expected] :
         {std::pair{KillCycle::Right, "beyond"}, {KillCycle::Right, "beyond"}, {KillCycle::Left, "guard"}})
    {
        level.Stealth().RequestKillCycle(direction);
        level.Step(2);
        EXPECT_EQ(level.Stealth().GetKillTarget(), &level.Item(expected));
    }
    level.SetStick(Math::kPi / 2);
    level.Step(2);
    EXPECT_EQ(level.Stealth().GetKillTarget(), &level.Item("guard"));
    level.SetStick(Math::kPi);
    level.Step(2);
    EXPECT_EQ(level.Stealth().GetKillTarget(), &level.Item("behind"));
    EXPECT_EQ(level.CountEvents("player", kVictimChanged), 4);
    EXPECT_EQ(level.External().pegEffects.size(), 1u);
}

TEST(StealthKill, VanishedVictimIsDroppedWithItsMarker)
{
    KillLevel level(kGroundKill);
    const ItemId guard = level.TargetStandingAt(-100)->GetId();
    EXPECT_EQ(level.External().CountMatchingEffects(guard, "marker"_hash), 1u);

    level.Simulation().GetRegistry().RetireItem(guard);
    level.Step(5);
    EXPECT_EQ(level.CountEvents("player", kVictimChanged), 2);
    EXPECT_EQ(level.Stealth().GetKillKind(), KillKind::None);
    EXPECT_FALSE(level.External().effects.at(0).alive);
}

TEST(StealthKill, GroundVictimIsGrabbedOnTouchOrOnRequestWhileAKillRuns)
{
    for (const bool onTouch : {false, true})
    {
        KillLevel level(kGroundKill);
        const cGrappleComponent& grapple = *level.Player().GetGrapple();
        level.TargetStandingAt(-100);
        level.Stealth().GrabVictim(2, false);
        level.Player().GoToState(onTouch ? "grab"_hash : "kill"_hash);
        level.Step();
        EXPECT_FALSE(grapple.HasGrapplee());

        if (!onTouch)
            level.Stealth().GrabVictim(2, false);
        EXPECT_EQ(level.TargetFrom({-32, 16}), nullptr);
        EXPECT_EQ(grapple.GetAttachedItem(onTouch ? 0 : 2), &level.Item("guard"));
        EXPECT_EQ(level.Item("guard").GetCombat()->GetLastAttackerId(), level.Player().GetId());
        EXPECT_TRUE(level.Item("guard").GetCombat()->GetLastHitTags().Contains("stealthkill"_hash));
    }
}

TEST(StealthKill, DropReachesThirtyDegreesToEitherSideAndSteersOntoTheVictim)
{
    KillLevel level(kDropKill);
    cGameItem& guard = level.Item("guard");
    EXPECT_EQ(level.TargetFrom({174, 316}), nullptr);
    EXPECT_EQ(level.TargetFrom({0, 417}), nullptr);
    ASSERT_EQ(level.TargetFrom({173, 316}), &guard);

    level.ClearEvents();
    level.Player().GoToState("leap"_hash);
    ASSERT_GT(level.StepUntilEvent("guard", "onstealthkillgrabbed"_hash, 60), 0);
    EXPECT_EQ(level.Events("guard"), Names("onstealthkillgrabbed", "grappled"));
    EXPECT_EQ(level.Player().GetGrapple()->GetAttachedItem(0), &guard);
    EXPECT_FALSE(level.Stealth().HasKillTarget());
}

TEST(StealthKill, ActionsWarpToAGroundVictimAndGrabHimButNotFromTheAir)
{
    constexpr const char* kWarp = "{ { Type = 'stealthkill', targetdistance = 40, warptime = 0.2 } }";
    constexpr const char* kGrab = "{ { Type = 'grabstealthvictim', slot = 2 } }";
    KillLevel level(kGroundKill);
    level.TargetStandingAt(-150);
    level.Player().GoToState("kill"_hash);
    level.Run(kWarp, "player");
    level.Step(20);
    EXPECT_NEAR(level.Position("player").x, -40.0f, 2.0f);

    level.Move("player", {-40, 100});
    level.Step();
    level.Run(kWarp, "player");
    level.Run(kGrab, "player");
    EXPECT_EQ(level.CountEvents("guard", "stealthkill"_hash), 1);
    EXPECT_FALSE(level.Player().GetGrapple()->HasGrapplee());
    level.Step(30);
    level.Run(kGrab, "player");
    EXPECT_EQ(level.Player().GetGrapple()->GetAttachedItem(2), &level.Item("guard"));
}

TEST(StealthKill, ActionDropsThroughThePlatformOntoTheVictim)
{
    KillLevel level(kDropKill, "platform{ from = { -500, 300 }, to = { 500, 300 } }");
    level.Move("player", {-100, 316});
    level.Step(3);
    level.Player().GoToState("leap"_hash);
    level.Run("{ { Type = 'stealthkill' } }", "player");
    EXPECT_NEAR(level.Player().GetPhysics()->Body().requestedVelocity.Length(), 960.0f, 0.01f);
    EXPECT_GT(level.StepUntilEvent("guard", "onstealthkillgrabbed"_hash, 60), 0);
}

TEST(StealthKill, ActionNamesTheSlotThatTheVictimIsTakenInto)
{
    // A ground kill takes him on touch, a leap as it lands.
    {
        KillLevel level(kGroundKill);
        level.TargetStandingAt(-100);
        level.Player().GoToState("grab"_hash);
        level.Run("{ { Type = 'stealthkill', slot = 2 } }", "player");
        level.TargetFrom({-32, 16});
        EXPECT_EQ(level.Player().GetGrapple()->GetAttachedItem(2), &level.Item("guard"));
    }
    {
        KillLevel level(kDropKill, "platform{ from = { -500, 300 }, to = { 500, 300 } }");
        level.Move("player", {-100, 316});
        level.Step(3);
        level.Player().GoToState("leap"_hash);
        level.Run("{ { Type = 'stealthkill', slot = 2 } }", "player");
        EXPECT_EQ(level.Stealth().GetKillSlot(), 2u);
    }
}

TEST(StealthKill, ActionPouncesAsHighAsEachKillerCan)
{
    for (const int height : {100, 400})
    {
        KillLevel level(
            "pouncekill = { tags = { 'ready' }, drop = 50, distance = 300, height = " + std::to_string(height) + " }");
        level.TargetStandingAt(-250);
        level.Player().GoToState("leap"_hash);
        level.Run("{ { Type = 'stealthkill' } }", "player");
        const float rise = level.Player().GetPhysics()->Body().requestedVelocity.y;
        EXPECT_NEAR(rise * rise / (2.0f * Physics::kGravity), float(height) - 32.0f, 32.0f);
        EXPECT_GT(level.StepUntilEvent("guard", "onstealthkillgrabbed"_hash, 90), 0);
    }
}

} // namespace
