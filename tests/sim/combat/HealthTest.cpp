#include "sim/combat/CombatTesting.h"

#include "sim/combat/HitParams.h"
#include "sim/output/GameEvents.h"

using namespace Sim;

namespace
{

TEST(Health, HealingOverTimePaysExactlyItsAmount)
{
    CombatScene scene(R"(fighter{ "guard", 0 })");
    Listener<cHealEvent> heals(scene);
    scene.Combat("guard").SetHealthFraction(0.5f);
    EXPECT_EQ(heals.heard.at(0).change, -50);
    scene.Combat("guard").AddHealthOverTime({0.25f, 10.0f});
    scene.Combat("guard").AddHealthOverTime({0.0f, 10.0f});
    scene.Step(30);
    EXPECT_NEAR(scene.Health("guard"), 60, 0.001);
}

TEST(Health, RegenerationWaitsAfterEachHit)
{
    CombatScene scene(
        R"(fighter_type{ name = "troll", combat = { healthregen = true, healthregenrate = 10, healthregendelay = 1,
        staminaregenrate = 4, staminaregendelay = 1.5 } }  fighter{ "troll", 0, type = "troll" })");
    scene.Combat("troll").ApplyHit({}, nullptr, {.damage = 30, .staminaDrain = 500}, true);
    scene.Step(59);
    EXPECT_EQ(scene.Health("troll"), 70);
    scene.Step(61);
    EXPECT_NEAR(scene.Health("troll"), 80, 0.2);
    EXPECT_NEAR(scene.Value("troll", "stamina"_hash).AsFloat(), 2, 0.1);
    scene.Step(600);
    EXPECT_EQ(scene.Health("troll"), 100);
}

TEST(Health, DrainKillsOnceAndSetsTheTimeOfDeath)
{
    CombatScene scene(R"(fighter{ "guard", 0 })");
    Listener<cDeathEvent> deaths(scene);
    scene.Combat("guard").SetDrainRate(50);
    EXPECT_NEAR(scene.StepUntilEvent("guard", "onkilled"_hash), 120, 1);
    EXPECT_FALSE(scene.Combat("guard").IsDead());

    scene.Combat("guard").SetDead(true);
    scene.Step(30);
    EXPECT_NEAR(scene.Combat("guard").TimeSinceDeath(), 0.5, 0.001);
    ASSERT_EQ(deaths.heard.size(), 1u);
    EXPECT_EQ(deaths.heard[0].cause, DeathCause::HealthRanOut);
}

TEST(Health, FallingOutOfTheLevelRaisesOneDeath)
{
    CombatScene scene(R"(level{ min = { -5000, -200 }, max = { 5000, 2000 } }  fighter{ "guard", 4500 })");
    Listener<cDeathEvent> deaths(scene);
    scene.Step(120);
    ASSERT_EQ(deaths.heard.size(), 1u);
    EXPECT_EQ(deaths.heard[0].cause, DeathCause::FellOutOfLevel);
    EXPECT_EQ(scene.CountEvents("guard", "onkilled"_hash), 1);
    EXPECT_TRUE(scene.Combat("guard").IsDead());
}

TEST(Health, KillByAProjectileIsCreditedToItsThrower)
{
    CombatScene scene(R"(fighter{ "hero", 0 }  fighter{ "dart", 100 }  fighter{ "guard", 200 })");
    Listener<cDeathEvent> deaths(scene);
    scene.Item("dart").State().parentId = scene.Item("hero").GetId();
    scene.Combat("guard").ApplyDamage({}, 100, scene.Item("dart").GetId());
    scene.Combat("guard").ApplyDamage({}, 100, scene.Item("dart").GetId());
    ASSERT_EQ(deaths.heard.size(), 1u);
    EXPECT_EQ(deaths.heard[0].killerId, scene.Item("hero").GetId());
    EXPECT_EQ(scene.Events("dart"), Names("onkill"));
}

TEST(Health, TriggerThatFinishesAVictimOffDoesNotKillItTwice)
{
    CombatScene scene(R"(fighter{ "guard", 0 })");
    Listener<cDamageEvent> trigger(scene, [&](const cDamageEvent&) { scene.Combat("guard").SetDead(true); });
    scene.Combat("guard").ApplyDamage({}, 1, kNoItem);
    EXPECT_EQ(scene.CountSimEvents("ondeath"_hash), 1);
}

TEST(Health, PlayersDeathIsReportedOnceAndGodModePreventsIt)
{
    CombatScene scene(R"(fighter_type{ name = "hero", type = "player" }  player{ type = "hero", at = { 0, 16 } })");
    g_GodMode = true;
    scene.Combat("player").ApplyHit("onhit"_hash, nullptr, {.damage = 500}, true);
    g_GodMode = false;
    EXPECT_EQ(scene.Health("player"), 100);

    scene.Combat("player").SetValue("isdead"_hash, sValue(true));
    scene.Combat("player").SetDead(true);
    EXPECT_EQ(scene.External().Events<cTelemetryPositionEvent>().size(), 1u);
    scene.Player().PlaceInState({0, 16}, "idle"_hash);
    EXPECT_FALSE(scene.Player().IsDead());
    EXPECT_EQ(scene.Health("player"), 100);
}

TEST(Health, FractionOfNoHealthIsZero)
{
    CombatScene scene(
        R"(fighter_type{ name = "husk", combat = { maxhealth = 0 } }  fighter{ "husk", 0, type = "husk" })");
    EXPECT_EQ(scene.Value("husk", "healthpercent"_hash).AsFloat(), 0);
}

TEST(Health, DamageAccumulatorSumsTheHitsAndTakesAnyNumber)
{
    CombatScene scene(R"(fighter{ "guard", 0 })");
    cCombatComponent& combat = scene.Combat("guard");
    combat.ApplyHit("onhit"_hash, nullptr, {.damage = 5}, true);
    combat.ApplyHit("onhit"_hash, nullptr, {.damage = 7}, true);
    EXPECT_EQ(scene.Value("guard", "damageaccumulator"_hash).AsFloat(), 12);

    const struct
    {
        sValue value;
        bool taken;
        float after;
    } cases[] = {
        {sValue(2.5f), true, 2.5f},
        {sValue(std::int32_t{3}), true, 3},
        {sValue(std::uint32_t{4}), true, 4},
        {sValue(true), false, 4},
    };
    for (const auto& test : cases)
    {
        EXPECT_EQ(combat.SetValue("damageaccumulator"_hash, test.value), test.taken);
        EXPECT_EQ(scene.Value("guard", "damageaccumulator"_hash).AsFloat(), test.after);
    }
}

TEST(Aura, AnnouncesItsMembersAndHarmsWithoutKilling)
{
    CombatScene scene(R"(fighter{ "hero", 0, facing = "left" }  fighter{ "inside", -150 }  fighter{ "behind", 100 })");
    sAuraDef gas;
    gas.Load(LuaObject::Evaluate("{ radius = 120, offset = { 100, 0 }, hitsenemies = true, healthrate = -200, "
                                 "enterevent = 'in', exitevent = 'out' }"));
    cAura& aura = scene.Combat("hero").GetAura();
    aura.Configure(gas);
    aura.SetActive(true);
    scene.Step(60);
    EXPECT_EQ(Healths(scene, "hero", "inside", "behind"), (Floats{100, 0, 100}));
    EXPECT_EQ(scene.CountSimEvents("ondeath"_hash), 0);

    aura.SetActive(false);
    aura.SetActive(true);
    scene.Step();
    EXPECT_EQ(scene.Events("inside"), Names("in", "out", "in"));
}

TEST(MeleeTarget, IsFoundAheadOrCloseBehindAndDroppedAfterAWhile)
{
    CombatScene scene(R"(fighter_type{ name = "hero", type = "player" }  player{ type = "hero", at = { -150, 16 } }
        fighter_type{ name = "brawler", combat = { combatmode = { frontdistance = 200, backdistance = 100, dropofftime = 0.5 } } }
        fighter{ "brawler", 0, type = "brawler" }  fighter{ "bystander", 50 })");
    const cCombatComponent& brawler = scene.Combat("brawler");
    EXPECT_EQ(brawler.GetMeleeTargetId(), kNoItem);

    scene.Move("player", {150, 16});
    scene.Step(2);
    EXPECT_EQ(brawler.GetMeleeTargetId(), scene.Player().GetId());
    EXPECT_NEAR(scene.Value("brawler", "distancetomeleetarget"_hash).AsFloat(), 150, 0.1);
    EXPECT_FALSE(scene.Value("brawler", "meleetargetfacingme"_hash).AsBool());

    scene.Move("player", {900, 16});
    scene.Step();
    EXPECT_FALSE(brawler.IsInCombat());
    EXPECT_NEAR(scene.StepUntilEvent("brawler", "onleavecombat"_hash), 30, 1);
    EXPECT_EQ(scene.Events("brawler"), Names("onentercombat", "onleavecombat"));
}

} // namespace
