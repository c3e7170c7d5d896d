#include "sim/core/AttributesManager.h"
#include "sim/core/GameItemRegistry.h"
#include "sim/core/ResourceHandle.h"
#include "sim/core/SimEventManager.h"
#include "sim/core/SimEvents.h"
#include "sim/output/UIEvents.h"
#include "sim/stategraph/StateGraphInstanceState.h"
#include "support/TestLevel.h"

#include <gtest/gtest.h>

using namespace Sim;

namespace
{

constexpr const char* kMarker = R"(item_type{ name = "marker", physics = { fixed = true } } )";

std::vector<ItemId> IdsNear(const cSimulation& simulation, Vect2 point)
{
    std::vector<ItemId> ids;
    simulation.GetRegistry().ForEachItemInRadius(point, 10.0f, [&](const cGameItem* item) {
        ids.push_back(item->GetId());
        return true;
    });
    return ids;
}

} // namespace

TEST(Clock, ScaledTimeFollowsTheRampWhileTicksCountEveryStep)
{
    TestLevel level("floor{ y = 0 }");
    cSimulation& simulation = level.Simulation();
    level.Step(100);
    EXPECT_EQ(simulation.GetTime(), (sSimTime{100, 0.0f}));

    simulation.SetTimeScale(0.25f, 0.0f);
    level.Step(40);
    EXPECT_EQ(simulation.GetTickCount(), 140u);
    EXPECT_NEAR(sSimTime::DeltaSeconds(simulation.GetTime(), {100, 0.0f}), 10 * kTickSeconds, 1e-5f);

    simulation.SetTimeScale(1.0f, 0.5f);
    level.Step(15);
    EXPECT_NEAR(simulation.GetTimeScale(), 0.625f, 1e-5f);
    level.Step(16);
    EXPECT_EQ(simulation.GetTimeScale(), 1.0f);
}

TEST(Counters, RunAtTheirRateAndStopAtTheLimitOrAtZero)
{
    cCounterSet counters;
    counters.SetLimit("breath"_hash, 3.0f);
    counters.SetRate("breath"_hash, 2.0f);
    counters.Update(1.0f);
    EXPECT_FALSE(counters.ReachedLimit("breath"_hash));
    counters.Update(1.0f);
    EXPECT_TRUE(counters.ReachedLimit("breath"_hash));

    counters.SetRate("breath"_hash, -2.0f);
    counters.Update(2.0f);
    EXPECT_EQ(counters.Get("breath"_hash), 0.0f);
    EXPECT_EQ(counters.GetLimit("breath"_hash), 3.0f);
    counters.Set("breath"_hash, 0.0f);
    EXPECT_TRUE(counters.IsEmpty());
}

TEST(Score, ThresholdsRaiseTheMultiplierAndALossResetsIt)
{
    TestLevel level(R"(floor{ y = 0 }
        file{ path = "gamemodes.lua", Campaign = { multiplierthresholds = { 0, 100, 500, 1000000 } } })",
                    {.adjustParams = [](sLevelStartParams& params) { params.kind = GameKind::Campaign; }});
    cSimulation& simulation = level.Simulation();
    const auto add = [&](int points) {
        simulation.AddScore(points, {}, {}, false);
        return std::pair(simulation.State().record.score, simulation.State().record.multiplier);
    };
    EXPECT_EQ(add(100), std::pair(100, 2u));
    EXPECT_EQ(add(200), std::pair(500, 3u));
    EXPECT_EQ(add(0), std::pair(500, 3u));
    EXPECT_EQ(add(-600), std::pair(0, 1u));
    EXPECT_EQ(level.External().Events<cScoreChangedEvent>().size(), 3u);
}

TEST(Registry, GridFollowsItemsAcrossCellsAndForgetsRetiredOnes)
{
    TestLevel level(std::string(kMarker) + R"(floor{ y = 0 }  item{ type = "marker", at = { 100, 100 } })");
    cGameItem& marker = level.Item("marker");
    const std::vector<ItemId> found{marker.GetId()};
    EXPECT_EQ(IdsNear(level.Simulation(), {1000, 1000}), found);

    marker.PlaceInState({3000, 100}, {});
    level.Step();
    EXPECT_TRUE(IdsNear(level.Simulation(), {1000, 1000}).empty());
    EXPECT_EQ(IdsNear(level.Simulation(), {2100, 1000}), found);

    level.Simulation().GetRegistry().RetireItem(marker.GetId());
    level.Step();
    EXPECT_TRUE(IdsNear(level.Simulation(), {2100, 1000}).empty());
}

TEST(Registry, RefusesUnknownTypesTakenIdsAndRetiringThePlayer)
{
    TestLevel level(R"(floor{ y = 0 }  player{ type = "crate", at = { 0, 16 } })");
    cGameItemRegistry& registry = level.Simulation().GetRegistry();
    EXPECT_EQ(registry.SpawnItem("nothing"_hash), nullptr);
    EXPECT_EQ(registry.SpawnItem("crate"_hash, level.Player().GetSpawnRecord(), level.Player().GetId()), nullptr);
    EXPECT_EQ(level.Log().errors.size(), 2u);
    EXPECT_FALSE(registry.RetireItem(level.Player().GetId()));
    EXPECT_EQ(registry.FindById(kNoItem), nullptr);
}

TEST(Registry, ItemWithActiveTagsSleepsUntilOneOfThemIsActive)
{
    TestLevel level(R"(floor{ y = 0 }  item_type{ name = "rock", activetags = "avalanche", physics = { radius = 8 } }
                       item{ type = "rock", at = { 0, 500 } })");
    level.Step(30);
    EXPECT_EQ(level.Position("rock").y, 500.0f);

    level.Simulation().GetRegistry().SetActiveTags({"avalanche"_hash});
    level.Step(120);
    EXPECT_EQ(level.CountEvents("rock", "onactivate"_hash), 1);
    EXPECT_NEAR(level.Position("rock").y, 8.0f, 0.5f);
}

TEST(SimEvents, ListenerMayRetireTheItemAndLeaveWhileTheEventIsDelivered)
{
    struct sReaper
    {
        void OnSimEvent(const cSimEvent& event)
        {
            ++calls;
            event.simulation->GetRegistry().RetireItem(event.itemId);
            event.simulation->GetEvents().RemoveListener(this);
            EXPECT_NE(event.simulation->FindGameItem(event.itemId), nullptr);
        }
        int calls = 0;
    } first, second;

    TestLevel level(R"(floor{ y = 0 }  item{ type = "crate", at = { 0, 16 } })");
    cSimulation& simulation = level.Simulation();
    simulation.GetEvents().AddListener<&sReaper::OnSimEvent>(first);
    simulation.GetEvents().AddListener<&sReaper::OnSimEvent>(second);
    const cGenericEvent event(simulation, level.Item("crate").GetId(), {}, "bang"_hash);
    simulation.SendEvent(event);
    simulation.SendEvent(event);
    EXPECT_EQ(first.calls, 1);
    EXPECT_EQ(second.calls, 1);
    level.Step();
    EXPECT_EQ(level.FindItem("crate"), nullptr);
}

TEST(Links, EffectsRunToEveryOtherGroupMemberAndStopWithTheItem)
{
    TestLevel level(std::string(kMarker) + R"(floor{ y = 0 }
        item{ type = "marker", name = "switch", at = { 0, 50 }, ItemGroups = { 7 },
              GroupLinks = { { key = "lamps", value = 7 } } }
        item{ type = "marker", at = { 100, 50 }, ItemGroups = { "7" } }
        item{ type = "marker", at = { 200, 50 }, ItemGroups = { 8 } })");
    cGameItem& lever = level.Item("switch");
    EXPECT_NE(lever.FindLinkedCounterSet("lamps"_hash), nullptr);
    EXPECT_EQ(lever.FindLinkedCounterSet("doors"_hash), nullptr);

    cResourceHandle wire;
    wire.Set(ResourceKind::Effect, "wire");
    lever.LinkFX("lamps"_hash, wire, {});
    ASSERT_EQ(level.External().effects.size(), 1u);
    EXPECT_EQ(level.External().effects[0].points, (std::vector<Vect2>{{100, 50}}));

    level.Simulation().GetRegistry().RetireItem(lever.GetId());
    level.Step();
    EXPECT_FALSE(level.External().effects[0].alive);
}

TEST(Attributes, BrokenTypeFailsWithItsFileNamedAndLeavesNothingLoaded)
{
    TestLevel level(R"(floor{ y = 0 }
        file{ path = "attributes/typo.lua", text = "physics = {" }
        file{ path = "attributes/lost.lua", stategraph = { statefile = "nowhere" } })");
    const std::size_t loaded = cAttributesManager::Instance().LoadedCount();
    for (const std::string name : {"typo", "lost", "absent"})
    {
        EXPECT_FALSE(cResourceHandle().Set(ResourceKind::Attributes, name));
        EXPECT_GE(level.Log().Count("attributes/" + name + ".lua"), 1) << level.Log().Text();
    }
    EXPECT_EQ(cAttributesManager::Instance().LoadedCount(), loaded);
}

TEST(Commentary, TheSwitchReachesTheTaggedItemsAlsoThoseThatAStartOrARestoreMakesAnew)
{
    TestLevel level(R"(floor{ y = 0 }
        state_graph{ name = "point", States = {
            { name = "idle", events = { { handlertype = "normal", event = "onhidecommentary",
                                          transitions = { { transitiontype = "simple", dest = "hidden" } } } } },
            { name = "hidden", events = { { handlertype = "normal", event = "onshowcommentary",
                                            transitions = { { transitiontype = "simple", dest = "idle" } } } } } } }
        item_type{ name = "point", physics = { fixed = true }, stategraph = { statefile = "point" } }
        item{ type = "point", name = "talk", tags = "commentary", at = { 0, 0 } }
        item{ type = "point", name = "plain", at = { 100, 0 } })");
    cSimulation& simulation = level.Simulation();
    const auto hidden = [&](std::string_view name) {
        return level.Item(name).GetStateGraph()->GetCurrentState() == "hidden"_hash;
    };
    const auto states = [&] { return std::pair(hidden("talk"), hidden("plain")); };
    simulation.SetCommentaryEnabled(false);
    level.Step();
    EXPECT_EQ(states(), std::pair(true, false));
    simulation.SetCommentaryEnabled(true);
    level.Step();
    EXPECT_EQ(states(), std::pair(false, false));

    const std::vector<std::uint8_t> shown = level.Save();
    simulation.SetCommentaryEnabled(false);
    ASSERT_TRUE(level.Restore(shown));
    level.Step();
    EXPECT_EQ(states(), std::pair(true, false)) << "a restore keeps the switch";

    simulation.Start();
    level.Step();
    EXPECT_EQ(states(), std::pair(true, false)) << "a start keeps the switch";
}
