#include "GuardLevel.h"

#include "sim/ai/GroupTimerManager.h"
#include "sim/ai/SquadManager.h"
#include "sim/ai/TokenHolder.h"
#include "sim/core/Snapshot.h"
#include "support/Corruption.h"

#include <set>

namespace
{
using AI::SquadRole;

const std::string kRow = R"(floor{} guard_who("sentry", {})
    function row(...) for i, x in ipairs{ ... } do guard{ type = "sentry", name = string.char(96 + i), at = { x, 24 } } end end )";

std::set<Sim::ItemId> Gather(GuardLevel& level, const char* name)
{
    std::set<Sim::ItemId> visited;
    level.Simulation().GetSquadManager()->GatherSquad(level.Item(name).GetId(), visited);
    return visited;
}

TEST(Squads, GatherThoseNearAndInSightWhoAreFree)
{
    const std::pair<const char*, std::size_t> cases[] = {
        {"row(0, 300, 600)", 3},
        {"row(0, 300, 601)", 2},
        {"row(0, 200, 400) solid{ rect = { 290, 0, 20, 400 } }", 2},
        {"row(0) guard_who('loner', {}, 'ai.canjoinsquad = false') guard{ type = 'loner', at = { 100, 24 } }", 1},
        {"row(0, 200) intruder{ at = { 240, 16 } }", 1},
    };
    for (const auto& [guards, size] : cases)
    {
        GuardLevel level(kRow + guards);
        level.Step(3);
        EXPECT_EQ(Gather(level, "a").size(), size) << guards;
        EXPECT_EQ(level.Value("a", "squadmembercount"_hash).AsFloat(), static_cast<float>(size)) << guards;
    }
}

TEST(Squads, AnInvestigatorLeavesOtherSquadsWholeButASentryDoesNot)
{
    GuardLevel level(kRow + "row(0, 200, 1000, 1200)");
    level.Step(3);
    Gather(level, "a");
    Gather(level, "c");
    level.Move("c", {100, 24});
    EXPECT_EQ(Gather(level, "c").size(), 1u);
    EXPECT_EQ(Gather(level, "b").size(), 3u);
    EXPECT_EQ(level.Simulation().GetSquadManager()->GetRole(level.Item("c").GetId()), SquadRole::Bystander);
}

TEST(Squads, TheDeadHearEventsButNotInterestsAndTheLastEndsTheSquad)
{
    GuardLevel level(kRow + "row(0, 200)");
    level.Step(3);
    Gather(level, "a");
    AI::SquadManager& squads = *level.Simulation().GetSquadManager();
    const Sim::ItemId a = level.Item("a").GetId();
    level.Kill("a");
    squads.SendEventToSquad(*squads.FindSquad(a), "regroup"_hash);
    level.Run("{ { Type = 'addinterest', addtosquad = true } }", "a");
    level.Step(15);
    EXPECT_EQ(level.CountEvents("a", "regroup"_hash), 1);
    EXPECT_EQ(level.CountEvents("a", "onnewinterest"_hash), 0);
    EXPECT_EQ(level.CountEvents("b", "onnewinterest"_hash), 1);

    level.Kill("b");
    level.Step();
    EXPECT_EQ(squads.FindSquad(a), nullptr);
}

TEST(Tokens, AreHeldWhileTheTagLastsThenReservedForTheCooldown)
{
    GuardLevel level(kRow + "row(0, 500)");
    level.Step(3);
    Sim::cTokenHolder& tokens = *level.Simulation().GetTokenHolder();
    const Sim::ItemId a = level.Item("a").GetId();
    const Sim::ItemId b = level.Item("b").GetId();
    EXPECT_TRUE(tokens.GrabToken(a, "shoot"_hash, "idle"_hash, 0.51f));
    level.Step(120);
    EXPECT_FALSE(tokens.GrabToken(b, "shoot"_hash, "idle"_hash, 0.0f));
    EXPECT_TRUE(tokens.CanGrabToken(b, "shout"_hash));

    level.Item("a").GoToState("dead"_hash);
    level.Step(10);
    EXPECT_TRUE(tokens.CanGrabToken(a, "shoot"_hash));
    EXPECT_EQ(level.StepUntil([&] { return tokens.CanGrabToken(b, "shoot"_hash); }), 22);
}

TEST(GroupTimers, StandStillWhenStoppedAndComeBackWithAQuickSave)
{
    GuardLevel level("floor{}");
    const auto timer = [&](cHashedString group) -> Sim::sGroupTimer& {
        return level.Simulation().GetGroupTimerManager()->GetTimer(group);
    };
    timer("lifts"_hash);
    timer("gates"_hash).running = false;
    level.Step(60);
    const auto saved = level.Save();

    level.Simulation().State().timeStop = 10.0f;
    level.Step(30);
    EXPECT_NEAR(timer("lifts"_hash).elapsed, 1.0f, 0.001f);

    timer("lifts"_hash).elapsed = 9.0f;
    ASSERT_TRUE(level.Restore(saved));
    level.Step(60);
    EXPECT_NEAR(timer("lifts"_hash).elapsed, 2.0f, 0.001f);
    EXPECT_EQ(timer("gates"_hash).elapsed, 0.0f);
}

TEST(GroupTimers, DamagedBlockLeavesThemAsTheyWere)
{
    GuardLevel level("floor{}");
    Sim::GroupTimerManager& timers = *level.Simulation().GetGroupTimerManager();
    timers.GetTimer("lifts"_hash).elapsed = 2.5f;
    timers.GetTimer("gates"_hash).running = false;
    QuickSave::sSnapshot snapshot;
    timers.SaveState(snapshot);
    const QuickSave::Block whole = snapshot.groupTimers;

    ExpectSurvivesCorruption(whole, [&](std::span<const std::uint8_t> bytes) {
        QuickSave::sSnapshot before, after;
        timers.SaveState(before);
        level.Log().Clear();
        snapshot.groupTimers.assign(bytes.begin(), bytes.end());
        timers.RestoreState(snapshot);
        timers.SaveState(after);
        const bool refused = level.Log().Count("Could not restore the group timers") == 1;
        EXPECT_TRUE(!refused || before.groupTimers == after.groupTimers);
        return !refused;
    });
}
} // namespace
