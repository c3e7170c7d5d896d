#include "PerceptionLevel.h"
#include "sim/ai/Brain.h"
#include "sim/combat/CombatComponent.h"
#include "sim/output/ReplayPacket.h"
#include "sim/perception/StealthComponent.h"

#include <gtest/gtest.h>

namespace
{

using namespace Sim;

constexpr cHashedString kFirstObserver{0xA7FDC201};
constexpr cHashedString kNoObserverLeft{0x9992C634};

/// Each guard sees whatever is within 300.
constexpr const char* kWatchedPlayer = R"(
    guard_type{ ai = { proxrange = 300, visionupdate = 0 } }
    hero_type{ stealth = { shadowclr = { 1, 0, 0, 1 } } }
    player{ type = "hero", at = { 0, 2000 } }
    item{ type = "guard", name = "left", at = { -100, 0 } }  item{ type = "guard", name = "right", at = { 100, 0 } })";

auto Ghosts(TestLevel& level)
{
    Replay::sReplayPacket frame;
    Replay::sGameItemReplayPacket entry;
    level.Player().GetStealth()->AddRenderPackets(frame, entry);
    return entry.ghosts;
}

TEST(Stealth, HidingIsAnnouncedOnceEachWayAndOnlyForThoseWhoCan)
{
    PerceptionLevel level(R"(hero_type{}  hero_type{ name = "oaf", stealth = { canhide = false } }
                             item{ type = "hero", at = { 0, 0 } }  item{ type = "oaf", at = { 0, 0 } })");
    level.ClearEvents();
    for (const char* name : {"hero", "oaf"})
    {
        level.Item(name).GoToState("hide"_hash);
        level.Step(3);
        level.Item(name).SetValue("invisible"_hash, sValue(true));
        level.Item(name).GoToState("idle"_hash);
        level.Step(3);
        level.Item(name).SetValue("invisible"_hash, sValue(false));
        level.Step(3);
    }
    EXPECT_EQ(level.Events("hero"), Names("onhiding", "onstophiding"));
    EXPECT_EQ(level.Events("oaf"), Names());
}

TEST(Stealth, PursuitByTwoGuards)
{
    PerceptionLevel level(kWatchedPlayer);
    const auto goTo = [&](Vect2 position) {
        level.ClearEvents();
        level.Move("player", position);
        level.Step(3);
    };

    goTo({0, 0});
    EXPECT_EQ(level.Events("player"), Names(kFirstObserver));
    EXPECT_EQ(level.CountSimEvents(kFirstObserver), 1);
    goTo({350, 0});
    EXPECT_EQ(level.Events("player"), Names());
    EXPECT_TRUE(Ghosts(level).empty());

    goTo({900, 0});
    EXPECT_EQ(level.Events("player"), Names("onunseen"));
    ASSERT_EQ(Ghosts(level).size(), 1u);
    EXPECT_EQ(Ghosts(level)[0].pose.transform.GetTranslation(), (Vect2{350, 0}));
    EXPECT_EQ(Ghosts(level)[0].colour.multiply, (Colour{1, 0, 0, 1}));

    goTo({0, 0});
    EXPECT_EQ(level.Events("player"), Names("onseen"));
    EXPECT_TRUE(Ghosts(level).empty());

    level.Item("left").GetCombat()->SetDead(true);
    level.Item("right").GetCombat()->SetDead(true);
    goTo({0, 0});
    EXPECT_EQ(level.Events("player"), Names("onunseen", kNoObserverLeft));
    EXPECT_TRUE(level.Value("player", "issafe"_hash).AsBool());
}

TEST(Stealth, GuardWhoIsNotAnObserverChangesNothing)
{
    PerceptionLevel level(kWatchedPlayer);
    StealthComponent& stealth = *level.Player().GetStealth();
    stealth.NotifySeenBy(level.Item("left"));
    stealth.AddObserver(level.Item("right"));
    level.ClearEvents();

    stealth.LostSightOf(level.Item("left").GetId());
    EXPECT_TRUE(stealth.GetObservers().at(0).sees);
    stealth.LostSightOf(level.Item("right").GetId());
    stealth.NotifySeenBy(level.Item("left"));
    stealth.RemoveObserver(level.Item("left"));
    EXPECT_FALSE(stealth.GetObservers().at(0).sees);
    EXPECT_EQ(level.Events("player"), Names("onunseen"));
}

TEST(Stealth, ThreeShadowsFadeOverFiftyNineTicks)
{
    PerceptionLevel level(kWatchedPlayer);
    for (int count = 0; count < 4; ++count)
        level.Player().GetStealth()->CreateShadow({255, 255, 255, 255}, 1.0f);
    level.Step(58);
    ASSERT_EQ(Ghosts(level).size(), 3u);
    EXPECT_NEAR(Ghosts(level)[0].colour.multiply.a, 1.0f / 59.0f, 1e-5f);
    level.Step();
    EXPECT_TRUE(Ghosts(level).empty());
}

} // namespace
