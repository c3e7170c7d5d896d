#include "GuardLevel.h"

#include "sim/ai/spawning/SpawnerComponent.h"
#include "sim/core/Context.h"
#include "sim/core/GameItemRegistry.h"
#include "sim/core/LevelData.h"
#include "sim/perception/StealthComponent.h"

#include <vector>

namespace
{
class ResponderLevel : public GuardLevel
{
public:
    ResponderLevel(const std::string& terrain, const std::string& keys)
        : GuardLevel(terrain + R"( intruder{ at = { 0, 16 } }  guard_who("responder", {}, "ai.visioncones = {}")
              action_map{ name = "call", actions = { { Type = "spawnalertresponders", Name = "backup",
                  AttributeName = "responder", InitialState = "idle", SpawnCount = 3, MaxLive = 2, MaxTotal = 10,
                  SpawnCooldown = 0, MinSpawnDistance = 5, )" +
                     keys + " } } }")
    {
        Generate();
    }

    void Call() { Data().RunActionMap("call"_hash, Sim::Context::Of(Simulation())); }
    std::span<AI::cBrain* const> Guards() const { return Simulation().GetRegistry().GetBrains(); }
    int StepUntilGuards(std::size_t count)
    {
        return StepUntil([=, this] { return Guards().size() == count; }, 120);
    }
};

constexpr const char* kTwoPoints = "SpawnPositions = { { position = { 320, 16 } }, { position = { -900, 16 } } },";

TEST(SpawnGroups, BringInMembersBeyondTheMinimumDistanceUpToTheLiveLimit)
{
    ResponderLevel level("floor{}", kTwoPoints);
    level.Call();
    level.Call();
    EXPECT_GT(level.StepUntilGuards(1), 0);
    EXPECT_EQ(level.StepUntilGuards(2), 7);
    EXPECT_EQ(level.StepUntilGuards(3), -1);
    for (const AI::cBrain* guard : level.Guards())
    {
        EXPECT_EQ(guard->GetItem().GetPosition().x, -900.0f);
        EXPECT_EQ(guard->GetItem().State().team, Sim::Team::Enemy);
    }
    EXPECT_EQ(level.Log().Count("[backup] triggered"), 1);

    level.Kill("responder");
    EXPECT_EQ(level.StepUntilGuards(3), -1) << "the blocked member was dropped";
    level.Call();
    EXPECT_GT(level.StepUntilGuards(3), 0);
}

TEST(SpawnGroups, PreferTheCheapestWalkAndFallBackOnTheNearestPoint)
{
    for (const bool searchesSurvive : {true, false})
    {
        ResponderLevel level("floor{} floor{ y = 900, from = -500, to = 500 }",
                             "SpawnPositions = { { position = { 0, 950 } }, { position = { 2000, 50 } } }");
        level.Call();
        if (!searchesSurvive)
            level.Pathfinder().ClearSearches();
        ASSERT_GT(level.StepUntilGuards(1), 0);
        EXPECT_EQ(level.Position("responder").x, searchesSurvive ? 2000.0f : 0.0f);
        EXPECT_EQ(level.Log().Count("went away for spawn group"), searchesSurvive ? 0 : 1);
    }
}

TEST(SpawnGroups, MembersGetTheirOrdersAndTheirActions)
{
    ResponderLevel level("floor{}", std::string(kTwoPoints) + R"(
        SpawnWithInterest = true, InterestSense = "sound", InterestSource = "alarm", InterestPriority = 7,
        waypoints = { { position = { 50, 50 } } },
        SpawnActions = { { Type = "sendstategraphevent", event = "briefed" } },
        DeathActions = { { Type = "counteraction", name = "fallen", action = "inc", value = 1, persistent = true } })");
    level.Call();
    level.Step(40);
    EXPECT_EQ(level.CountEvents("responder", "briefed"_hash), 1);
    EXPECT_EQ(level.Value("responder", "interestpriority"_hash).AsUnsigned(), 7u);
    EXPECT_TRUE(level.Ask("responder", "aiinterestsensetag"_hash, "sound"_hash));
    EXPECT_EQ(level.Brain("responder").GetPatrolWaypoints().at(0).position, (Vect2{-900, 0}));

    level.Kill("responder");
    level.Step(2);
    EXPECT_EQ(level.Simulation().GetPersistentCounters().Get("fallen"_hash), 1.0f);
}

constexpr const char* kRelease = "{ { Type = 'spawngameobject', usespawnerdude = true, ignoreparent = false } }";

std::string Door(const std::string& keys)
{
    return R"(floor{} intruder{ at = { 3000, 16 } }  guard_who("child", {}, "grapple = { canbegrappled = true }")
        item_type{ name = "door", physics = { fixed = true }, grapple = {},
                   spawner = { type = "guard", defaultspawnguy = "child", maxspawncount = 3, )" +
           keys + " } }  item{ type = 'door', at = { 0, 24 } }";
}

TEST(Spawner, StocksParkedGuardsReleasesTheNewestAndEndsTheHuntOnce)
{
    GuardLevel level(Door("spawncooldown = { time = 1 }"));
    Sim::cSpawnerComponent& spawner = *level.Item("door").GetSpawner();
    spawner.SpawnChildren();
    spawner.targetId = level.Player().GetId();
    level.Player().GetStealth()->NoteAlarmTriggered();
    level.Step(2);
    EXPECT_EQ(level.CountEvents("door", "activated"_hash), 1);

    const auto stock = level.Simulation().GetRegistry().GetBrains();
    ASSERT_EQ(stock.size(), 3u);
    const std::vector<Sim::cGameItem*> newestFirst{&stock[2]->GetItem(), &stock[1]->GetItem()};
    for (Sim::cGameItem* child : newestFirst)
    {
        EXPECT_TRUE(child->GetPhysics()->IsParked());
        EXPECT_EQ(spawner.GetNewestStockedChild(), child);
        level.Run(kRelease, "door");
        EXPECT_FALSE(child->GetPhysics()->IsParked());
        EXPECT_NEAR(level.StepUntil([&] { return level.Value("door", "shouldspawn"_hash).AsBool(); }), 60, 1);
    }
    spawner.SpawnChildren();

    for (Sim::cGameItem* child : newestFirst)
    {
        EXPECT_EQ(level.CountEvents("player", "onendedalarm"_hash), 0);
        child->GetCombat()->SetDead(true);
        level.Step(10);
    }
    EXPECT_EQ(level.CountEvents("player", "onendedalarm"_hash), 1);
    EXPECT_TRUE(level.Value("door", "allchildrendead"_hash).AsBool());
    EXPECT_EQ(level.Simulation().GetRegistry().GetBrains().size(), 3u);
}

TEST(Spawner, CallsItsChildrenBackAndTakesHoldOfOneWhoIsNear)
{
    GuardLevel level(Door("recallchildren = true, recall = { time = 0.51 }"));
    level.Item("door").GetSpawner()->SpawnChildren();
    level.Step(60);
    level.Run(kRelease, "door");
    level.Step(25);
    EXPECT_EQ(level.CountEvents("door", "grapple"_hash), 0);
    level.Step(60);
    EXPECT_GT(level.CountEvents("door", "grapple"_hash), 0);
    EXPECT_EQ(level.CountEvents("door", "onrecall"_hash), 1);
}

TEST(Spawner, AChildThatCannotBeMadeIsNotStocked)
{
    GuardLevel level(Door("defaultspawnguy = ''"));
    level.Item("door").GetSpawner()->SpawnChildren();
    EXPECT_EQ(level.Item("door").GetSpawner()->GetNewestStockedChild(), nullptr);
    EXPECT_FALSE(level.Value("door", "shouldspawn"_hash).AsBool());
}
} // namespace
