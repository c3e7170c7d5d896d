#include "sim/perception/SensoryManager.h"

#include "PerceptionLevel.h"
#include "sim/ai/Brain.h"
#include "sim/ai/SoundPathfinder.h"
#include "sim/ai/navigation/Pathfinder.h"
#include "sim/ai/spawning/SpawnerComponent.h"
#include "sim/combat/CombatComponent.h"
#include "sim/core/GameItemRegistry.h"
#include "sim/perception/StealthComponent.h"
#include "util/LuaObject.h"

#include <gtest/gtest.h>

namespace
{

using namespace Sim;

class SensoryLevel : public PerceptionLevel
{
public:
    using PerceptionLevel::PerceptionLevel;

    cSensoryManager& Senses() const { return *Simulation().GetSensoryManager(); }
    AI::cBrain& Brain(std::string_view name = "guard") const { return *Item(name).GetBrain(); }

    /// Broadcasts the source for long enough that a guard who senses it takes it up.
    bool Notices(const sInterestSource& source, std::string_view guard = "guard")
    {
        const std::uint32_t id = Senses().AddInterestSource(source);
        Step(30);
        Senses().RemoveInterestSource(id);
        const AI::Interest* interest = Brain(guard).GetCurrentInterest();
        return interest && interest->stimulusId == std::int32_t(id);
    }
};

sInterestSource Noise(Vect2 position, std::uint32_t priority = 0)
{
    sInterestSource noise;
    noise.position = position;
    noise.radius = 300.0f;
    noise.maxDistance = 450.0f;
    noise.priority = priority;
    return noise;
}

constexpr const char* kGuardAndPlayer = R"(
    guard_type{ ai = { loseenemy = { time = 1000 }, targetpriority = 10, hearingrange = 100, canbeterrorised = true } }  hero_type{}
    item{ type = "guard", at = { 0, 0 } }  player{ type = "hero", at = { 200, 0 } } )";

TEST(Hearing, NoiseGoesOverAWallWhenItsWayIsShortEnough)
{
    SensoryLevel level(R"(
        guard_type{}  item{ type = "guard", at = { 1135, 1000 } }
        solid{ rect = { 995, 900, 10, 250 } }
        sound_mesh{ { { 600, 900 }, { 990, 900 }, { 1000, 1180 }, neighbours = { 2 } },
                    { { 1010, 900 }, { 1400, 900 }, { 1000, 1180 }, neighbours = { 1 } } })");
    float distance = 0.0f;
    level.Simulation().GetSoundPathfinder()->IsAudible({870, 1000}, {1135, 1000}, 450.0f, 100, false, &distance);
    EXPECT_NEAR(distance, 447.04f, 0.01f);

    EXPECT_FALSE(level.Notices(Noise({865, 1000})));
    EXPECT_TRUE(level.Notices(Noise({870, 1000})));
    EXPECT_EQ(level.CountEvents("guard", "onnewinterest"_hash), 1);
}

TEST(Hearing, ReachesBothRadiiTogetherButNotTheDeaf)
{
    SensoryLevel level(kGuardAndPlayer);
    EXPECT_FALSE(level.Notices(Noise({401, 0})));
    EXPECT_TRUE(level.Notices(Noise({400, 0})));
    level.Brain().GetSenses().hearingRadius = 0.0f;
    EXPECT_FALSE(level.Notices(Noise({10, 0})));
}

TEST(Stimuli, PriorityDecidesAgainstInterestsAndTargets)
{
    SensoryLevel level(kGuardAndPlayer);
    EXPECT_TRUE(level.Notices(Noise({50, 0}, 5)));
    EXPECT_FALSE(level.Notices(Noise({60, 0}, 4)));
    EXPECT_TRUE(level.Notices(Noise({70, 0}, 5)));

    level.Brain().AcquireTarget(level.Player().GetId());
    level.Brain().MarkTargetLost();
    EXPECT_FALSE(level.Notices(Noise({80, 0}, 9)));
    sInterestSource distraction = Noise({90, 0}, 9);
    distraction.forgetLostTarget = true;
    EXPECT_TRUE(level.Notices(distraction));
    EXPECT_EQ(level.Brain().GetTarget(), nullptr);
}

TEST(Stimuli, SomeAreNotForThisGuard)
{
    SensoryLevel level(std::string(kGuardAndPlayer) + R"(item{ type = "guard", name = "mate", at = { 3000, 0 } })");
    sInterestSource own = Noise({50, 0}), conditional = own, smell = own, mates = own;
    own.sourceItemId = level.Item("guard").GetId();
    conditional.condition = NewCondition(LuaObject::Evaluate("{ type = 'hastag', source = 'state', tag = 'hiding' }"));
    smell.sense = "smell"_hash;
    for (const sInterestSource& source : {own, conditional, smell})
        EXPECT_FALSE(level.Notices(source));

    mates.sourceItemId = level.Item("mate").GetId();
    level.Brain().SetAlertLevel(AI::AlertLevel::Terrified, true);
    EXPECT_FALSE(level.Notices(mates));
    level.Brain().SetAlertLevel(AI::AlertLevel::Normal, true);
    EXPECT_TRUE(level.Notices(mates));
}

TEST(Stimuli, WhatOneGuardSeesReachesHisSquad)
{
    SensoryLevel level(R"(
        guard_type{ lighting = {},
                    ai = { canjoinsquad = true, squadmergeradius = 200, lineofsightrangeunlit = 200,
                           visioncones = { { oneways = "ignore", range = 600, rotation = 0, angle = 1 } } } }
        item{ type = "guard", at = { 0, 0 } }  item{ type = "guard", name = "mate", at = { -100, 0 } }
        item{ type = "guard", name = "far", at = { -900, 0 }, facing = "left" }
        item_type{ name = "body", physics = { fixed = true } }  item{ type = "body", at = { 550, 0 } })");
    sInterestSource body = Noise({550, 0});
    body.sense = kSenseSight;
    body.sourceItemId = level.Item("body").GetId();
    EXPECT_TRUE(level.Notices(body, "mate"));
    EXPECT_EQ(level.Brain("far").GetCurrentInterest(), nullptr);
}

TEST(Stimuli, LiveUntilTheirTimeIsUpOrTheItemTheyNeedIsGone)
{
    SensoryLevel level(R"(item{ type = "crate", at = { 0, 0 }, facing = "left" })");
    cSensoryManager& senses = level.Senses();
    const ItemId crate = level.Item("crate").GetId();
    sInterestSource noise = Noise({500, 0});
    noise.sourceItemId = crate;
    sInterestSource timed = noise, following = noise;
    timed.ttl = 0.5f;
    following.followOwner = true;
    following.offset = {10, 0};
    following.type = "hum"_hash;
    const std::uint32_t ids[] = {senses.AddInterestSource(noise), senses.AddInterestSource(timed),
                                 senses.AddInterestSource(following)};

    senses.Update(0.25f);
    EXPECT_NE(senses.FindInterestSource(ids[1]), nullptr);
    senses.Update(0.25f);
    EXPECT_EQ(senses.FindInterestSource(ids[1]), nullptr);
    EXPECT_NEAR(senses.FindInterestSource(ids[2])->position.x, -10.0f, 1e-3f);
    EXPECT_TRUE(senses.HasInterestSourceNear(crate, 1.0f, kSenseSound, "hum"_hash));
    EXPECT_FALSE(senses.HasInterestSourceNear(crate, 900.0f, kSenseSight, {}));

    level.Simulation().GetRegistry().RetireItem(crate);
    level.Step(2);
    EXPECT_EQ(senses.FindInterestSource(ids[2]), nullptr);
    EXPECT_NE(senses.FindInterestSource(ids[0]), nullptr);
    senses.ExpireInterestSources(kNoItem, kSenseSound, {});
    level.Step();
    EXPECT_EQ(senses.FindInterestSource(ids[0]), nullptr);
}

TEST(AlertGroups, CountLivingEnemies)
{
    SensoryLevel level(
        R"(guard_type{}  item{ type = "guard", at = { 0, 0 }, ItemGroups = { 4 } }  item{ type = "crate", at = { 0, 0 }, ItemGroups = { 4 } }
                          item{ type = "guard", at = { 500, 0 }, ItemGroups = { 4 } })");
    EXPECT_EQ(level.Senses().GetAlertGroupCount(4), 2);
    level.Item("guard").GetCombat()->SetDead(true);
    level.Step();
    EXPECT_EQ(level.Senses().GetAlertGroupCount(4), 1);
    EXPECT_EQ(level.Senses().GetAlertGroupCount(5), 0);
}

TEST(Alarm, RaisedTwiceCountsOnceAndEndsAtOnceWhenNobodyIsBusy)
{
    SensoryLevel level(kGuardAndPlayer);
    level.ClearEvents();
    level.Senses().RaiseAlarm();
    level.Senses().RaiseAlarm();
    sValue count;
    level.Simulation().GetValue("alarmraisedcount"_hash, count);
    EXPECT_EQ(count.AsFloat(), 1.0f);
    EXPECT_FALSE(level.Value("player", "issafe"_hash).AsBool());

    level.Step();
    EXPECT_FALSE(level.Senses().IsAlarmRaised());
    EXPECT_EQ(level.Events("player"), Names("ontriggeredalarm", "onalarmstatechanged", "onendedalarm"));
}

TEST(Alarm, HoldsWhileAGuardIsEngagedAndCoolsWhileHeIsBusy)
{
    SensoryLevel level(kGuardAndPlayer);
    level.Brain().AcquireTarget(level.Player().GetId());
    level.Senses().RaiseAlarm();
    level.Step(400);
    EXPECT_EQ(level.Senses().GetAlarmState(), AlarmState::Raised);

    level.Brain().MarkTargetLost();
    EXPECT_EQ(level.StepUntilEvent("player", "onendedalarm"_hash), 300);
    EXPECT_EQ(level.CountEvents("guard", "onalarmend"_hash), 1);
}

/// He ends the scan before anyone merely busy is met, and yet the alarm must not end under him.
TEST(Alarm, KeepsCoolingWhenAGuardFindsHisTargetAgain)
{
    SensoryLevel level(kGuardAndPlayer);
    const ItemId player = level.Player().GetId();
    level.Brain().AcquireTarget(player);
    level.Senses().RaiseAlarm();
    level.Brain().MarkTargetLost();
    level.Step(60);
    ASSERT_EQ(level.Senses().GetAlarmState(), AlarmState::Cooling);

    level.ClearEvents();
    level.Brain().AcquireTarget(player);
    level.Step();
    EXPECT_EQ(level.Senses().GetAlarmState(), AlarmState::Cooling);
    level.Senses().RaiseAlarm(); // As his state graph does on finding him.
    level.Step(400);
    EXPECT_EQ(level.Senses().GetAlarmState(), AlarmState::Raised);
    EXPECT_EQ(level.CountEvents("player", "onendedalarm"_hash), 0);
    EXPECT_EQ(level.CountEvents("player", "ontriggeredalarm"_hash), 0);
}

TEST(Alarm, WithoutACooldownOnlyAScriptEndsItEvenAfterARestore)
{
    SensoryLevel level(kGuardAndPlayer);
    level.Simulation().SetValue("alarmcooldowntime"_hash, sValue(0.0f));
    ASSERT_TRUE(level.Restore(level.Save()));
    level.Senses().RaiseAlarm();
    level.Step(10);
    EXPECT_TRUE(level.Value("player", "alarmraised"_hash).AsBool());

    level.ClearEvents();
    level.Senses().SetAlarmState(AlarmState::None);
    EXPECT_EQ(level.Events("player"), Names("onalarmstatechanged", "onendedalarm"));
}

/// "walled" is nearest to the player but has no way to him.
class SharingTest : public testing::Test
{
protected:
    SharingTest()
    {
        level.Step(10);
        level.StepUntil([&] { return !level.Simulation().GetPathfinder()->IsGenerating(); });
        level.Brain("caller").AcquireTarget(level.Player().GetId());
    }

    std::vector<std::string> Hunters()
    {
        std::vector<std::string> hunters;
        for (const char* name : {"far", "near", "walled"})
            if (level.Brain(name).GetTarget() == &level.Player())
                hunters.push_back(name);
        return hunters;
    }

    using List = std::vector<std::string>;
    SensoryLevel level{R"(
        guard_type{ physics = { fixed = false }, ai = { loseenemy = { time = 1000 } } }  hero_type{ physics = { fixed = false } }
        item_type{ name = "door", physics = { fixed = true },
                   spawner = { type = "guard", defaultspawnguy = "guard", maxspawncount = 1, spawnwithtarget = true } }
        solid{ rect = { -2000, -100, 4000, 100 } }  solid{ rect = { -200, -50, 100, 2000 } }
        player{ type = "hero", at = { 0, 16 } }
        item{ type = "guard", name = "caller", at = { 100, 16 } }   item{ type = "guard", name = "far", at = { 900, 16 } }
        item{ type = "guard", name = "near", at = { 400, 16 } }     item{ type = "guard", name = "walled", at = { -300, 16 } }
        item{ type = "door", at = { 600, 50 } })"};
};

TEST_F(SharingTest, ShortestWaysAnswerFirst)
{
    level.Senses().ShareTarget(level.Item("caller"), 1000.0f, 2, false);
    EXPECT_EQ(Hunters(), List{});
    level.Step(30);
    EXPECT_EQ(Hunters(), (List{"far", "near"}));
    level.Senses().ShareTarget(level.Item("caller"), 1000.0f, 3, false);
    level.Step(30);
    EXPECT_EQ(Hunters(), (List{"far", "near", "walled"}));
}

TEST_F(SharingTest, SpawnersTakeTheirTurnAndMarkTheTargetAsHunted)
{
    level.Senses().ShareTarget(level.Item("caller"), 1000.0f, 2, true);
    ASSERT_GT(level.StepUntilEvent("player", "ontriggeredalarm"_hash, 30), 0);
    EXPECT_EQ(Hunters(), List{"near"});
    EXPECT_EQ(level.Item("door").GetSpawner()->targetId, level.Player().GetId());
}

TEST_F(SharingTest, FastSharingSkipsThoseWithATargetOfTheirOwn)
{
    level.Brain("near").AcquireTarget(level.Item("door").GetId());
    level.Senses().FastShareTarget(level.Item("caller"), 500.0f);
    EXPECT_EQ(Hunters(), List{"walled"});
}

} // namespace
