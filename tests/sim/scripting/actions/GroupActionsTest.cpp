#include "sim/ai/GuardLevel.h"
#include "sim/ai/SquadManager.h"

namespace
{

using namespace Sim;

constexpr const char* kPatrol = R"(
    floor{ y = 0 }
    intruder{ at = { 0, 24 } }
    local mates = { { key = "mates", value = 4 } }
    guard{ name = "near", at = { 300, 24 }, ItemGroups = { 4 }, GroupLinks = mates }
    guard{ name = "far", at = { 301, 24 }, ItemGroups = { 4 }, GroupLinks = mates }
    item{ type = "crate", at = { 0, 16 }, ItemGroups = { 4 } })";

TEST(GroupActions, EventGoesByLinkWhereThereIsASubjectAndElseByNumber)
{
    GuardLevel level(kPatrol);
    const auto send = [&](const std::string& keys, const char* subject) {
        level.Run("{ { Type = 'sendeventtogroup', " + keys + " } }", subject);
    };
    send("event = 'linked', link = 'mates'", "near");
    send("event = 'lost', link = 'foes', groupid = 4", "near");
    send("event = 'numbered', link = 'foes', groupid = 4, immediate = true", "");
    send("event = 'unaddressed'", "near");
    level.Simulation().GetSquadManager()->GetRole(level.Item("near").GetId());
    for (const char* name : {"near", "far"})
        level.Run("{ { Type = 'sendeventtosquad', event = 'squad' } }", name);

    EXPECT_EQ(level.Events("near"), Names("numbered", "squad"));
    EXPECT_EQ(level.Events("far"), Names("linked", "numbered"));
    EXPECT_EQ(level.Events("crate"), Names("linked", "numbered"));
}

TEST(GroupActions, TargetIsAcquiredWithinRangeAndSharedAndTheEncounterOnlyRises)
{
    GuardLevel level(kPatrol);
    const auto encounter = [&](const char* name, std::size_t row) {
        level.Run("{ { Type = 'encountered' } }", name);
        return level.Simulation().State().record.encounters.at(row).state;
    };
    for (const char* name : {"near", "far"})
        level.Run("{ { Type = 'acquiretarget', range = 300 } }", name);
    EXPECT_EQ(encounter("near", 0), EncounterState::Engaged);
    EXPECT_EQ(encounter("far", 1), EncounterState::Unaware);
    level.Brain("far").SetAlertLevel(AI::AlertLevel::Suspicious, true);
    EXPECT_EQ(encounter("far", 1), EncounterState::Alerted);

    level.Run("{ { Type = 'sharetargetwithgroup', link = 'mates' } }", "near");
    EXPECT_EQ(level.Brain("far").GetTarget(), &level.Player());
    level.Brain("near").ForgetTarget();
    EXPECT_EQ(encounter("near", 0), EncounterState::Engaged);
    level.Kill("near");
    EXPECT_EQ(encounter("near", 0), EncounterState::Dead);
    encounter("crate", 0);
    EXPECT_EQ(level.Simulation().State().record.encounters.size(), 2u);
}

/// A guard whose death the level does not count: once met, and then dead, he rises to the uncounted state; a guard
/// left out of the tally is never recorded.
TEST(Encounters, ADeathTheLevelDoesNotCountRisesPastTheMeetingAndAnUntalliedGuardIsLeftOut)
{
    GuardLevel level(R"(
        floor{ y = 0 }
        intruder{ at = { 0, 24 } }
        guard{ name = "spared", at = { 300, 24 }, tags = "nokilltally" }
        guard{ name = "outside", at = { 400, 24 }, tags = "key_yn7autd" })");
    const auto& encounters = level.Simulation().State().record.encounters;
    const auto meet = [&](const char* name) { level.Run("{ { Type = 'encountered' } }", name); };
    level.Brain("spared").SetAlertLevel(AI::AlertLevel::Suspicious, true);
    meet("spared");
    ASSERT_EQ(encounters.size(), 1u);
    EXPECT_EQ(encounters[0].state, EncounterState::Alerted);
    level.Kill("spared");
    meet("spared");
    EXPECT_EQ(encounters[0].state, EncounterState::DeadUncounted);
    meet("outside");
    level.Kill("outside");
    meet("outside");
    EXPECT_EQ(encounters.size(), 1u);
}

} // namespace
