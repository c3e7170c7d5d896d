// Senses, stimuli, the alarm and calls for help.
#include "sim/ai/Brain.h"
#include "sim/ai/SquadManager.h"
#include "sim/ai/spawning/SpawnerComponent.h"
#include "sim/perception/PerceptionLevel.h"
#include "sim/perception/SensoryManager.h"
#include "sim/perception/StealthComponent.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

using namespace Sim;

namespace
{

class GuardActions : public testing::Test
{
protected:
    void Run(const std::string& action, const char* subject = "guard")
    {
        ASSERT_TRUE(level.Run("{ { " + action + " } }", subject));
    }

    /// The guard comes to take an interest in it.
    void PlayerMakesNoise()
    {
        Run("Type = 'addinterestsource', source = 'step', radius = 400, priority = 2", "player");
        ASSERT_GT(level.StepUntil([&] { return brain.GetCurrentInterest() != nullptr; }, 60), 0);
    }

    bool IsStocked(const char* door) const { return level.Item(door).GetSpawner()->GetNewestStockedChild(); }

    PerceptionLevel level{R"(
        hero_type{}  floor{ y = 0 }
        guard_type{ ai = { proxrange = 20, hearingrange = 50, alertgrouplink = "post", loseenemy = { time = 1000 },
                           forgetinterest = { time = 1000 },
                           visioncones = { { oneways = "ignore", range = 100, rotation = 0, angle = 1, isrendered = true } } } }
        item_type{ name = "door", physics = { fixed = true },
                   spawner = { type = "guard", defaultspawnguy = "guard", maxspawncount = 1, spawnwithinterest = true } }
        player{ type = "hero", at = { -300, 16 }, facing = "left" }
        item{ type = "guard", at = { 0, 16 }, GroupLinks = { { key = "post", value = 1 } } }
        item{ type = "guard", name = "mate", at = { 600, 16 }, ItemGroups = { 1 } }
        item{ type = "door", name = "front", at = { 200, 16 } }  item{ type = "door", name = "back", at = { 300, 16 } })"};
    AI::cBrain& brain = *level.Item("guard").GetBrain();
    cSensoryManager& stimuli = *level.Simulation().GetSensoryManager();
};

TEST_F(GuardActions, SensesAreChangedAndRestored)
{
    const AI::sSenses& senses = brain.GetSenses();
    const std::pair<std::string, std::tuple<std::size_t, float, float>> steps[] = {
        {"12", {1, 50, 20}},
        {"0, oneways = 'ignore', range = 10, rotation = 0, angle = 1", {2, 50, 20}},
        {"0, range = 10", {2, 50, 20}},
        {"2, hearingradius = 70", {2, 70, 20}},
        {"3, key_8goixjx = 80", {2, 80, 20}},
        {"1", {0, 80, 20}},
        {"4", {1, 80, 20}},
        {"5", {0, 0, 0}},
        {"6", {1, 50, 20}},
    };
    for (const auto& [keys, expected] : steps)
    {
        Run("Type = 'sensoryaction', action = " + keys);
        EXPECT_EQ(std::tuple(senses.cones.size(), senses.hearingRadius, senses.proximityRadius), expected) << keys;
    }

    Run("Type = 'sensoryaction', action = 9, visionratio = 2");
    EXPECT_NEAR(senses.cones.at(0).c.Length(), 200.0f, 0.01f);
    Run("Type = 'sensoryaction', action = 8");
    EXPECT_FALSE(senses.cones[0].rendered);
    Run("Type = 'sensoryaction', action = 7");
    EXPECT_TRUE(senses.cones[0].rendered);
}

TEST_F(GuardActions, StimulusIsPlacedByFacingAndItsDuplicatesAreRefusedOrReplaced)
{
    const std::string noise = "Type = 'addinterestsource', source = 'step', radius = 100, offset = { 10, 5 }";
    Run(noise, "player");
    const sInterestSource* first = stimuli.FindInterestSource(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(std::tuple(first->position, first->maxDistance, first->sense),
              std::tuple(Vect2{-310, 21}, 150.0f, kSenseSound));

    Run(noise + ", noduplicateradius = 20", "player");
    EXPECT_EQ(level.Log().Count("found duplicates within 20.00"), 1);
    Run(noise + ", noduplicateradius = 5, removeduplicates = true", "player");
    level.Step(2);
    EXPECT_TRUE(!stimuli.FindInterestSource(1) && stimuli.FindInterestSource(2));

    Run("Type = 'addinterestsource'");
    EXPECT_EQ(level.Log().Count("has discovery radius of 0"), 1);
}

TEST_F(GuardActions, OnlyTheChosenStimuliAreEnded)
{
    const std::string mark = "Type = 'markinterestsourceinvestigated', ";
    const std::tuple<std::string, const char*, bool> cases[] = {
        {mark + "which = 'owned'", "guard", false},
        {mark + "which = 'all', source = 'shot'", "", false},
        {mark + "which = 'current'", "mate", false},
        {mark + "which = 'current'", "guard", true},
        {mark + "which = 'owned', sense = 'sound'", "player", true},
        {mark + "which = 'all', source = 'step'", "", true},
        {"Type = 'investigation', type = 1", "guard", true},
    };
    std::uint32_t id = 0;
    for (const auto& [action, subject, ends] : cases)
    {
        if (!stimuli.FindInterestSource(id))
        {
            brain.Reset();
            brain.ApplySenseRanges();
            ASSERT_NO_FATAL_FAILURE(PlayerMakesNoise());
            ++id;
        }
        Run(action, subject);
        level.Step(2);
        EXPECT_EQ(stimuli.FindInterestSource(id) == nullptr, ends) << action << " on " << subject;
    }
}

TEST_F(GuardActions, CurrentInterestIsReprioritisedAndFinished)
{
    ASSERT_NO_FATAL_FAILURE(PlayerMakesNoise());
    Run("Type = 'setinterestpriority', priority = 9");
    EXPECT_EQ(brain.GetCurrentInterest()->priority, 9u);
    Run("Type = 'investigation'");
    EXPECT_TRUE(brain.GetCurrentInterest()->investigated);
}

TEST_F(GuardActions, InterestIsSharedWithAsManyDoorsAsAsked)
{
    ASSERT_NO_FATAL_FAILURE(PlayerMakesNoise());
    Run("Type = 'shareinterest', range = 1000, maxcount = 1");
    EXPECT_FALSE(IsStocked("front"));
    Run("Type = 'shareinterest', range = 1000, maxcount = 1, includedoors = true");
    EXPECT_TRUE(IsStocked("front") && !IsStocked("back"));
    EXPECT_EQ(level.Item("front").GetSpawner()->interestSourceId, level.Player().GetId());
    EXPECT_TRUE(level.Player().GetStealth()->IsAlarmTriggered());
}

TEST_F(GuardActions, DoorIsNotRestockedWhileItsGuardLives)
{
    cSpawnerComponent& door = *level.Item("back").GetSpawner();
    Run("Type = 'spawnguards'", "back");
    ASSERT_TRUE(IsStocked("back"));
    door.ReleaseChild(door.GetNewestStockedChild());
    level.Step();
    level.ClearEvents();
    Run("Type = 'spawnguards'", "back");
    EXPECT_EQ(level.CountEvents("back", "activated"_hash), 0);
}

TEST_F(GuardActions, OnlyATargetInSightIsSharedAtOnce)
{
    const AI::cBrain& mate = *level.Item("mate").GetBrain();
    const std::string share = "Type = 'fastsharetarget', range = 700";
    brain.AcquireTarget(level.Player().GetId());
    Run("Type = 'investigation', type = 3");
    Run(share);
    EXPECT_TRUE(brain.IsTargetLost() && !mate.GetTarget());
    Run("Type = 'investigation', type = 2");
    EXPECT_FALSE(brain.GetTarget());

    brain.AcquireTarget(level.Player().GetId());
    Run(share);
    EXPECT_EQ(mate.GetTarget(), &level.Player());
}

TEST_F(GuardActions, TargetIsSharedWithDoorsOnceTheirWayIsKnown)
{
    level.Step(60);
    brain.AcquireTarget(level.Player().GetId());
    Run("Type = 'sharetarget', range = 250, maxcount = 2, includedoors = true");
    EXPECT_GT(level.StepUntil([&] { return IsStocked("front"); }, 120), 0);
    EXPECT_FALSE(IsStocked("back"));
}

TEST_F(GuardActions, AlarmAlertsTheLinkedGroupAndIsCalledOff)
{
    Run("Type = 'raisealarm'", "front");
    Run("Type = 'setalarmstate', state = 'Raised'");
    EXPECT_FALSE(stimuli.IsAlarmRaised());

    Run("Type = 'raisealarm'");
    EXPECT_TRUE(level.Player().GetStealth()->IsAlarmTriggered());
    Run("Type = 'setalarmstate', state = 'none'", "");
    EXPECT_FALSE(stimuli.IsAlarmRaised() || level.Player().GetStealth()->IsAlarmTriggered());

    Run("Type = 'setalarmstate', state = 'raised'");
    EXPECT_EQ(level.CountEvents("mate", "onalarm"_hash), 2);
    level.Step(400);
    EXPECT_EQ(stimuli.GetAlarmState(), AlarmState::Raised) << "without a cooldown time it never cools";
}

TEST_F(GuardActions, SquadIsLeftOrDisbanded)
{
    AI::SquadManager& squads = *level.Simulation().GetSquadManager();
    const ItemId guard = level.Item("guard").GetId();
    const ItemId mate = level.Item("mate").GetId();
    for (const bool disband : {true, false})
    {
        squads.GetRole(guard);
        squads.FindSquad(guard)->AddMember(mate);
        Run(disband ? "Type = 'leavesquad', disband = true" : "Type = 'leavesquad'");
        EXPECT_EQ(squads.FindSquad(guard), nullptr);
        EXPECT_EQ(squads.FindSquad(mate) == nullptr, disband);
    }
}

} // namespace
