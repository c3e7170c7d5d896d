#include "sim/core/SimEvents.h"
#include "sim/output/GameEvents.h"
#include "sim/output/UIEvents.h"
#include "support/Printers.h"
#include "support/sim/CombatScene.h"

#include <gtest/gtest.h>

namespace
{

using namespace Sim;

const std::string kPlayer = R"(fighter_type{ name = "ninja", type = "player", hud = { healthoffset = { 0, 90 } } }
                               player{ type = "ninja", at = { -1000, 16 } } )";

TEST(Revive, RaisesOneFallenTeamMateStrictlyInRange)
{
    CombatScene level(R"(fighter{ "medic", 0 } fighter{ "hero", 10 } fighter{ "far", 100 } fighter{ "well", 20 }
                         fighter{ "a", 90 } fighter{ "b", 30 })");
    for (const char* name : {"medic", "hero", "far", "a", "b"})
        level.Combat(name).SetDead(true);
    level.Run("{ { Type = 'revive', radius = 100, healthpercent = 0.5 } }", "medic");

    for (const char* name : {"medic", "hero", "far", "b"})
        EXPECT_TRUE(level.Item(name).IsDead()) << name;
    EXPECT_FALSE(level.Item("a").IsDead());
    EXPECT_EQ(level.Health("a"), 50.0f);
    EXPECT_EQ(level.CountEvents("a", "onrevive"_hash), 1);
    EXPECT_EQ(level.CountEvents("medic", "onreviveother"_hash), 1);
    EXPECT_EQ(level.CountSimEvents(cRevivedEvent::kType), 1);
}

TEST(Rumble, GoesToTheLocalPlayersController)
{
    CombatScene level(kPlayer + "fighter{ 'thug', 0 }",
                      {.adjustParams = [](sLevelStartParams& params) { params.player.user = 2; }});
    level.Run("{ { Type = 'setrumble', magnitude = 0.8, duration = 0.5, Envelope = { { time = 0, val = 1 } } } }",
              "player");
    level.Run(R"({ { Type = 'setrumble', id = 7777 }, { Type = 'setrumble', id = 7777, context = false },
                   { Type = 'setrumble', context = false, Envelope = { { time = 0.5, val = 1 }, { time = 1 } } } })",
              "thug");

    const auto rumbles = level.External().Events<cRumbleEvent>();
    ASSERT_EQ(rumbles.size(), 3u);
    EXPECT_EQ(rumbles[0]->controllerIndex, 2u);
    EXPECT_EQ(rumbles[0]->duration, 0.5f);
    EXPECT_FLOAT_EQ(rumbles[0]->envelope.ValueAt(0.9f), 0.8f);
    EXPECT_EQ(rumbles[1]->rumbleId, 7777u);
    EXPECT_EQ(rumbles[2]->rumbleId, rumbles[0]->rumbleId + 1);
    EXPECT_EQ(rumbles[2]->envelope.keys.size(), 1u);
}

TEST(Score, ShowsAboveTheSubjectUnlessItIsPartOfAChain)
{
    CombatScene level(kPlayer);
    level.Run(R"({ { Type = 'scoreaction', add = 0 }, { Type = 'scoreaction', add = 0, ischain = true },
                   { Type = 'scoreaction', add = 30, ischain = true } })",
              "player");
    const auto changes = level.External().Events<cScoreChangedEvent>();
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_POINT_NEAR(changes[0]->position, -1000, 106, 0.5f);
    EXPECT_EQ(changes[1]->newScore, 30);
    EXPECT_EQ(changes[1]->shownPoints, 0);
}

TEST(Bookkeeping, KillerIsCreditedAndTakesTheVictimOver)
{
    CombatScene level(kPlayer + "fighter{ 'victim', 0 } fighter{ 'thug', 500 }");
    const auto hitBy = [&](const char* attacker) {
        level.Combat("victim").ApplyDamage({}, 1000.0f, level.Item(attacker).GetId());
        level.Combat("victim").Revive();
        level.Run(R"({ { Type = 'incrementprofilecounteraction', counter = 'kills', target = 1 },
                       { Type = 'incrementprofilecounteraction', counter = 'deaths', target = 0 },
                       { Type = 'reparent', changeteam = true, changegrandparent = true } })",
                  "victim");
    };
    const sGameItemState& victim = level.Item("victim").State();
    level.Item("thug").State().rootOwnerId = 77;
    hitBy("thug");
    EXPECT_EQ(victim.rootOwnerId, 77);
    hitBy("player");
    EXPECT_EQ(victim.parentId, level.Player().GetId());
    EXPECT_EQ(victim.rootOwnerId, level.Player().GetId());
    EXPECT_EQ(victim.team, Team::Player);

    const auto counted = level.External().Events<cIncrementProfileCounterEvent>();
    ASSERT_EQ(counted.size(), 1u);
    EXPECT_EQ(counted[0]->counter, "kills"_hash);
    EXPECT_EQ(counted[0]->itemId, level.Player().GetId());
}

TEST(Bookkeeping, ActiveTagsWakeAndPutToSleep)
{
    TestLevel level("item_type{ name = 'snow', activetags = 'avalanche' }  item{ type = 'snow', at = { 0, 0 } }");
    const std::pair<const char*, bool> steps[] = {
        {"2, tags = { 'avalanche' }", true},  {"2, tags = { 'rain' }", true},  {"9", true},
        {"3, tags = { 'rain' }", true},       {"1, tags = { 'rain' }", false}, {"1, tags = { 'avalanche' }", true},
        {"3, tags = { 'avalanche' }", false},
    };
    for (const auto& [keys, awake] : steps)
    {
        level.Run("{ { Type = 'updateactivetags', action = " + std::string(keys) + " } }");
        level.Step();
        EXPECT_EQ(level.Item("snow").IsActive(), awake) << keys;
    }
}

} // namespace
