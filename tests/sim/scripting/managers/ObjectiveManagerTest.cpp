#include "sim/scripting/ObjectiveManager.h"

#include "sim/combat/CombatComponent.h"
#include "sim/core/SimEventManager.h"
#include "sim/core/SimEvents.h"
#include "sim/core/Snapshot.h"
#include "sim/output/GameEvents.h"
#include "support/Corruption.h"
#include "support/Printers.h"
#include "support/sim/ScriptedLevel.h"

#include <gtest/gtest.h>

namespace
{

using namespace Sim;

class ObjectiveLevel : public ScriptedLevel
{
public:
    explicit ObjectiveLevel(const std::string& source, const cTagSet& collectedSeals = {})
        : ScriptedLevel(R"(
            item_type{ name = "hero", type = "player", physics = { fixed = true } }
            player{ type = "hero", at = { 0, 0 } }
            function objective(t) t.Type, t.active, t.visible = "spawnobjective", t.active ~= false, true actions{ t } end
        )" + source,
                        {.adjustParams = [&](sLevelStartParams& params) { params.collectedSeals = collectedSeals; }})
    {
        Simulation().GetEvents().AddListener<&ObjectiveLevel::OnEvent>(*this);
    }
    ~ObjectiveLevel() { Simulation().GetEvents().RemoveListener(this); }

    cObjectiveManager& Objectives() { return *Simulation().GetObjectiveManager(); }
    std::size_t Announcements() { return External().Events<cObjectiveProgressEvent>().size(); }
    std::int32_t Score() { return Simulation().State().record.score; }

    /// Whether the change was announced.
    bool Update(const std::string& name, const std::string& operation)
    {
        const std::size_t before = Announcements();
        Run("{ { Type = 'updateobjective', name = '" + name + "', action = '" + operation + "' } }");
        return Announcements() > before;
    }

    NameList statistics;

private:
    void OnEvent(const cSimEvent& event)
    {
        if (const cProgressEvent* progress = event.As<cProgressEvent>(); progress && progress->set == "stats"_hash)
            statistics.push_back(progress->id);
    }
};

TEST(Objectives, CounterReportsAtItsIntervalAndCompletesOnce)
{
    ObjectiveLevel level("objective{ name = 'scrolls', count = 5, interval = 2 }");
    EXPECT_EQ(level.Announcements(), 1u);
    EXPECT_FALSE(level.Update("scrolls", "decrement"));
    for (const bool announced : {true, true, false, true})
        EXPECT_EQ(level.Update("scrolls", "increment"), announced);
    for (const bool announced : {false, true})
        EXPECT_EQ(level.Update("scrolls", "decrement"), announced);
    EXPECT_EQ(level.Score(), 0);
    for (const bool announced : {false, true, true, false})
        EXPECT_EQ(level.Update("scrolls", "Increment"), announced);

    EXPECT_EQ(level.Objectives().FindObjective("scrolls"_hash)->progress, 5);
    EXPECT_EQ(level.Score(), 1000);
    EXPECT_EQ(level.Events("player"), Names("onobjectivecomplete"));
}

TEST(Objectives, OnlyAChangeIsToldToThePlayerAndOnlyAShownOneToTheScreen)
{
    ObjectiveLevel level("objective{ name = 'gate', active = false }  objective{ name = 'gate', count = 3 }");
    EXPECT_EQ(level.Announcements(), 0u);
    const std::pair<const char*, bool> steps[] = {
        {"increment", false}, {"hide", false},    {"show", false}, {"enable", true},    {"enable", false},
        {"disable", false},   {"explode", false}, {"fail", true},  {"complete", false},
    };
    for (const auto& [operation, announced] : steps)
        EXPECT_EQ(level.Update("gate", operation), announced) << operation;
    EXPECT_FALSE(level.Update("unknown", "complete"));

    EXPECT_EQ(level.Events("player"), Names("onobjectivehide", "onobjectiveshow", "onobjectiveenable",
                                            "onobjectivedisable", "onobjectivefail"));
    EXPECT_EQ(level.Log().Count("Invalid Action String [explode]"), 1);
    EXPECT_EQ(level.Score(), 0);
}

TEST(Objectives, SealsFeedTheStatisticsUnlessCollectedBefore)
{
    ObjectiveLevel level(R"(
        objective{ name = "main" }
        objective{ name = "old", optional = true, icon = "ghost" }
        objective{ name = "new", optional = true, trackingstat = "quiet", score = 50 }
        objective{ name = "extra", optional = true, trackingstat = "dlc_seal", score = 0 }
        objective{ name = "lost", optional = true })",
                         {"old"_hash, "main"_hash});
    EXPECT_EQ(level.Announcements(), 4u);
    for (const char* seal : {"old", "new", "extra"})
        level.Update(seal, "complete");
    level.Update("lost", "fail");

    EXPECT_EQ(level.statistics, Names("Perfection", "quiet", "dlc_seal"));
    EXPECT_EQ(level.CountEvents("player", "onsealcomplete"_hash), 2);
    EXPECT_EQ(level.CountEvents("player", "onsealfail"_hash), 1);
    EXPECT_EQ(level.Score(), 50);
    EXPECT_EQ(level.Objectives().GetOptionalObjectives().at(0)->icon, "seals/ghost.tex");
    EXPECT_EQ(level.Objectives().GetShownObjectives().size(), 1u);
}

TEST(Objectives, CompletionMaySpawnFurtherObjectives)
{
    ObjectiveLevel level(R"(
        objective{ name = "first", optional = true, trackingstat = "quiet" }
        actions{ { Type = "spawntrigger", TriggerCount = 1, TriggerEvent = 0x2C1A6A2C,
                   Actions = { { Type = "spawnobjective", name = "second" } } } })");
    level.Update("first", "complete");
    EXPECT_TRUE(level.Objectives().FindObjective("second"_hash));
    EXPECT_EQ(level.statistics, Names("Perfection", "quiet"));
    EXPECT_EQ(level.External().Events<cObjectiveProgressEvent>().back()->objective, "first"_hash);
}

constexpr const char* kMappedObjective = R"(
    objective{ name = "hunt", description = 7, count = 9, interval = 3, notifyoncompletion = true }
    local marks = {
        { Type = "spawnobjectivemarker", id = "pin", name = "hunt", position = { 5, 6 }, size = { 30, 30 } },
        { Type = "spawnobjectiveregion", name = "hunt", Region = { Type = 3, Position = { 1, 2 }, Radius = 40 } },
        { Type = "spawnobjectiveregion", name = "hunt", Region = { Type = 2, Position = { 3, 4 } } } }
    actions(marks)
    actions{ { Type = "spawnhiddenregion", Region = { Type = 4, Vertices = { { 0, 0 }, { 9, 0 }, { 0, 9 } } } } }
    item_type{ name = "quarry", physics = { fixed = true }, combat = {} }
    item{ type = "quarry", at = { 700, 100 }, SpawnActions = marks })";

TEST(Objectives, MapFollowsLivingItemsForShownObjectives)
{
    ObjectiveLevel level(kMappedObjective);
    const cObjectiveManager& objectives = level.Objectives();
    EXPECT_EQ(objectives.GetMapMarkers().at(0).position, (Vect2{5, 6}));
    EXPECT_EQ(objectives.GetMapMarkers().at(1).position, (Vect2{700, 110}));
    EXPECT_EQ(objectives.GetMapRegions().at(2).region, SimRegion::MakeCircle({700, 100}, 40));
    EXPECT_EQ(objectives.GetMapRegions().at(3).region.position, (Vect2{3, 4}));

    level.Run("{ { Type = 'updateobjectivemarker', id = 'pin', action = 'hide' } }");
    EXPECT_EQ(objectives.GetMapMarkers().at(0).item, level.Item("quarry").GetId());
    EXPECT_EQ(level.Events("player"), Names("onobjectivemarkerhide"));

    level.Item("quarry").GetCombat()->SetDead(true);
    EXPECT_TRUE(objectives.GetMapMarkers().empty());
    EXPECT_EQ(objectives.GetMapRegions().size(), 3u);
    level.Update("hunt", "complete");
    EXPECT_TRUE(objectives.GetMapRegions().empty());
}

TEST(Objectives, RestoreBringsBackAllButTheWayOfAnnouncing)
{
    ObjectiveLevel level(kMappedObjective);
    level.Update("hunt", "increment");
    const LocString description = level.Objectives().FindObjective("hunt"_hash)->description;
    const auto save = level.Save();
    level.Update("hunt", "fail");
    ASSERT_TRUE(level.Restore(save));

    const sObjective& hunt = *level.Objectives().GetShownObjectives().at(0);
    EXPECT_EQ(hunt.progress, 1);
    EXPECT_EQ(hunt.description, description);
    EXPECT_EQ(hunt.interval, 1u);
    EXPECT_FALSE(hunt.notifyOnCompletion);
    EXPECT_EQ(level.Objectives().GetMapMarkers().size(), 2u);
    EXPECT_EQ(level.Objectives().GetMapRegions().size(), 4u);
    EXPECT_TRUE(level.Objectives().GetHiddenRegions().at(0).Contains({1, 1}));
}

TEST(Objectives, DamagedBlockLeavesThemAsTheyWere)
{
    ObjectiveLevel level(kMappedObjective);
    QuickSave::sSnapshot snapshot;
    level.Objectives().SaveState(snapshot);
    const QuickSave::Block whole = snapshot.objectives;

    ExpectSurvivesCorruption(whole, [&](std::span<const std::uint8_t> bytes) {
        QuickSave::sSnapshot before, after;
        level.Objectives().SaveState(before);
        level.Log().Clear();
        snapshot.objectives.assign(bytes.begin(), bytes.end());
        level.Objectives().RestoreState(snapshot);
        level.Objectives().SaveState(after);
        const bool refused = level.Log().Count("Could not restore the objectives") == 1;
        EXPECT_TRUE(!refused || before.objectives == after.objectives);
        return !refused;
    });
}

} // namespace
