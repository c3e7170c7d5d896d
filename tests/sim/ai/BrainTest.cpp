#include "GuardLevel.h"

#include "sim/core/GameItemRegistry.h"
#include "sim/output/ReplayPacket.h"
#include "sim/perception/StealthComponent.h"
#include "util/StringUtil.h"
#include "util/Units.h"

#include <cmath>
#include <utility>
#include <vector>

#include <algorithm>

namespace
{
/// A guard who never moves, at the origin and facing right.
std::string Sentry(const std::string& attributes = "", const std::string& keys = "")
{
    return "floor{ y = 0, from = -9000, to = 9000 } guard_who('sentry', {}, [[" + attributes +
           "]]) guard{ type = 'sentry', at = { 0, 24 }, facing = 'right', " + keys + "} ";
}

constexpr int kInterestUpdateTicks = 13;

/// The triangles of the sentry's vision cones, as a frame would draw them.
std::vector<Sim::sLightVertex> DrawnCones(const GuardLevel& level)
{
    Replay::sReplayPacket frame;
    Replay::sGameItemReplayPacket entry;
    level.Brain("sentry").AddRenderPackets(frame, entry);
    return frame.visionCones;
}

TEST(Brain, ThinksEveryEighthTickOrWhenWoken)
{
    GuardLevel level(R"(
        behaviour_graph{ name = "clock", states = { { name = "idle" } } }
        item_type{ name = "clock", physics = { fixed = true }, ai = { bgraph = "clock" } }
        for id = 0, 3 do item{ type = "clock", at = { 0, 0 }, name = "id" .. id } end)");
    ASSERT_EQ(level.Item("id3").GetId(), 3);
    level.Step(2);

    std::vector<std::pair<int, long>> thinks;
    for (int tick = 3; tick <= 27; ++tick)
    {
        if (tick == 22)
            level.Brain("id3").Wake();
        const float before = level.Graph("id3").GetTimeInState();
        level.Step();
        if (const long ticks = std::lround((level.Graph("id3").GetTimeInState() - before) / kTickSeconds))
            thinks.emplace_back(tick, ticks);
    }
    // Its first contact report woke it on tick 1.
    EXPECT_EQ(thinks, (std::vector<std::pair<int, long>>{{3, 2}, {11, 8}, {19, 8}, {22, 3}, {27, 5}}));
}

TEST(Brain, SleepsWhileFallingAndCatchesUpOnLanding)
{
    GuardLevel level("floor{ y = 0 } guard{ at = { 0, 1500 } }");
    level.Step(30);
    EXPECT_EQ(level.Graph("guard").GetTimeInState(), 0.0f);
    const int fall = 30 + level.StepUntilEvent("guard", "onland"_hash);
    EXPECT_NEAR(level.Graph("guard").GetTimeInState(), static_cast<float>(fall) * kTickSeconds, 0.001f);
}

TEST(Brain, AlertLevelFallsOnlyFromSuspiciousOrByForce)
{
    GuardLevel level(Sentry());
    const std::pair<const char*, cHashedString> steps[] = {
        {"level = 'suspicious'", "suspicious"_hash}, {"level = 'normal'", "normal"_hash},
        {"level = 'agitated'", "agitated"_hash},     {"level = 'normal'", "agitated"_hash},
        {"level = 'terrified'", "terrified"_hash},   {"level = 'bored', force = true", "normal"_hash},
    };
    for (const auto& [keys, expected] : steps)
    {
        level.Run(Util::Format("{ { Type = 'setalertlevel', %s } }", keys), "sentry");
        EXPECT_TRUE(level.Ask("sentry", "aialertleveltag"_hash, expected)) << keys;
    }
    EXPECT_EQ(level.Log().Count(LogChannel::AI, "Unknown alert level"), 1);
}

TEST(Target, IsTrackedForAWhileAfterItLeavesTheView)
{
    GuardLevel level(Sentry("ai.trackenemy = { time = 3 }") + "intruder{ at = { 500, 16 } }");
    level.Step(5);
    const AI::cBrain& brain = level.Brain("sentry");
    ASSERT_TRUE(brain.CanSeeTarget());
    EXPECT_EQ(level.Player().GetStealth()->GetObservers().size(), 1u);

    level.Move("player", {-3000, 16});
    level.Step(170);
    EXPECT_TRUE(brain.CanSeeTarget());
    ASSERT_GT(level.StepUntilEvent("sentry", "onlosttarget"_hash, 60), 0);
    level.Move("player", {-5000, 16});
    level.Step(60);
    EXPECT_EQ(brain.GetTargetPosition().x, -3000.0f);
    EXPECT_TRUE(brain.IsLastKnownPositionReachable());
    EXPECT_FALSE(level.Value("sentry", "facingtarget"_hash).AsBool());
}

TEST(Target, AcquiredUnseenStartsOutOfViewAndGoesWithItsItem)
{
    GuardLevel level(Sentry("ai.loseenemy = { time = -1 }") + "item{ type = 'crate', at = { -500, 16 } }");
    level.Step(5);
    level.ClearEvents();
    AI::cBrain& brain = level.Brain("sentry");
    for (const Sim::ItemId id : {-1, 999, level.Item("crate").GetId(), level.Item("crate").GetId()})
        brain.AcquireTarget(id);
    level.Step(60);
    EXPECT_FALSE(brain.CanSeeTarget());
    EXPECT_FALSE(brain.IsTargetLost());

    level.Simulation().GetRegistry().RetireItem(level.Item("crate").GetId());
    level.Step(3);
    EXPECT_EQ(level.Events("sentry"), Names("onnewtarget", "onforgottarget"));
    EXPECT_EQ(level.Value("sentry", "distancetotarget"_hash).type, ValueType::Float);
}

TEST(Target, ADeadTargetIsForgottenAndADeadGuardForgetsSilently)
{
    for (const char* victim : {"player", "sentry"})
    {
        GuardLevel level(Sentry() + "intruder{ at = { 500, 16 } }");
        level.Step(5);
        level.Kill(victim);
        level.Step(90);
        EXPECT_EQ(level.Brain("sentry").GetTarget(), nullptr);
        EXPECT_TRUE(level.Player().GetStealth()->GetObservers().empty());
        EXPECT_EQ(level.CountEvents("sentry", "onforgottarget"_hash), level.Player().IsDead() ? 1 : 0);
        EXPECT_EQ(level.Brain("sentry").GetSenses().cones.empty(), level.Item("sentry").IsDead());
    }
}

TEST(Target, OtherGuardsAreCandidatesOnlyByTheirTags)
{
    GuardLevel level(Sentry("tags = { 'targetai' }") + R"(
        guard_who("friend", {})  guard{ type = "friend", at = { 300, 24 } }
        guard_who("rogue", {}, "tags = { 'aitargetable' } ai.validforsharingtarget = false")
        guard{ type = "rogue", at = { 500, 24 }, facing = "left" })");
    level.Step(40);
    EXPECT_EQ(level.Brain("sentry").GetTarget(), &level.Item("rogue"));
    EXPECT_EQ(level.Brain("rogue").GetTarget(), nullptr);
}

TEST(Interests, NewsIsToldApartFromMoreOfTheSame)
{
    GuardLevel level(Sentry());
    level.Step(5);
    const auto hear = [&](std::uint32_t priority, float x) {
        level.ClearEvents();
        level.Brain("sentry").AddInterest(priority, "step"_hash, "sound"_hash, {x, 50});
        level.Step(kInterestUpdateTicks);
        return level.Events("sentry");
    };
    EXPECT_EQ(hear(1, 300), Names("onnewinterest"));
    EXPECT_EQ(hear(1, 400), Names("onextendinterest"));
    EXPECT_EQ(hear(1, -100), Names("onnewinterest")) << "near, but on the other side";
    EXPECT_EQ(hear(1, -700), Names("onnewinterest"));
    EXPECT_EQ(hear(0, 900), Names());
    EXPECT_EQ(hear(2, -700), Names("onnewinterest"));

    level.Brain("sentry").AddInterest(2, {}, {}, {2000, 50});
    hear(2, 3000);
    EXPECT_EQ(level.Brain("sentry").GetCurrentInterest()->position.x, 3000.0f);
    EXPECT_TRUE(level.Ask("sentry", "aiinterestsensetag"_hash, "sound"_hash));
    EXPECT_TRUE(level.Ask("sentry", "aiinterestsourcetag"_hash, "step"_hash));
}

TEST(Interests, AgeAwayAndTakeTheirMarkerWithThem)
{
    GuardLevel level(Sentry("ai.forgetinterest = { time = 10, random = 2 } ai.interestmarkereffect = 'query'"));
    level.Run("{ { Type = 'addinterest', position = { 300, 0 }, positionisrelative = true } }", "sentry");
    level.Step(kInterestUpdateTicks);
    ASSERT_EQ(level.External().CountSpawned("query"_hash), 1);
    const auto marker = [&] {
        return *std::ranges::find(level.External().effects, "query"_hash,
                                  [](const auto& effect) { return effect.params.effect; });
    };
    EXPECT_EQ(marker().params.attachment.GetTranslation().x, 300.0f);

    EXPECT_NEAR(level.StepUntilEvent("sentry", "onforgotinterest"_hash, 800), 600, 140);
    EXPECT_FALSE(marker().alive);
}

TEST(Interests, OnlyUrgentOnesDistractFromATargetAndOnlyForASecond)
{
    GuardLevel level(Sentry() + "intruder{ at = { -3000, 16 } }");
    AI::cBrain& brain = level.Brain("sentry");
    brain.AddInterest(998, {}, {}, {300, 50});
    level.Step(kInterestUpdateTicks);
    level.Move("player", {500, 16});
    EXPECT_GT(level.StepUntilEvent("sentry", "onforgotinterest"_hash, 20), 0);

    brain.AddInterest(999, {}, {}, {300, 50});
    ASSERT_GT(level.StepUntilEvent("sentry", "onnewinterest"_hash, 20), 0);
    EXPECT_NEAR(level.StepUntilEvent("sentry", "onforgotinterest"_hash), 66, 7);
}

TEST(Brain, RaisesTheAlarmInItsLinkedGroup)
{
    GuardLevel level(
        Sentry("ai.alertgrouplink = 'post'", "ItemGroups = { 4 }, GroupLinks = { { key = 'post', value = 4 } }") +
        "item{ type = 'crate', at = { 900, 16 }, ItemGroups = { 4 } }");
    level.Step();
    level.Brain("sentry").AlertGroup();
    level.Step();
    EXPECT_EQ(level.CountEvents("crate", "onalarm"_hash), 1);
    EXPECT_EQ(level.CountEvents("sentry", "onalarm"_hash), 0);
}

TEST(Brain, ShowsItsConeAndItsThoughts)
{
    GuardLevel level(Sentry() + "intruder{ at = { 500, 16 } }");
    level.Step(10);
    EXPECT_FALSE(DrawnCones(level).empty());

    cStringBuilder debug;
    level.Brain("sentry").AppendDebugText(debug);
    EXPECT_NE(debug.text.find("NULL - no thoughts"), std::string::npos) << debug.text;
}

TEST(Brain, DrawsItsConeOnlyWhereItCanSee)
{
    GuardLevel level(Sentry() + "wall{ x = 300, faces = 'left' }");
    level.Step();
    const std::vector<Sim::sLightVertex> triangles = DrawnCones(level);
    ASSERT_FALSE(triangles.empty());
    // Light is cut back to within a few units of what stops it.
    constexpr float kSnap = 4.0f;
    for (const Sim::sLightVertex& vertex : triangles)
    {
        EXPECT_LE(vertex.position.x, 300.0f + kSnap) << "beyond the wall";
        EXPECT_GE(vertex.position.y, -kSnap) << "under the floor";
    }
}
} // namespace
