#include "sim/combat/CombatTesting.h"

#include "sim/ai/Brain.h"
#include "sim/combat/CombatManager.h"
#include "sim/movement/GrappleComponent.h"
#include "sim/physics/PhysicsComponent.h"
#include "util/StringUtil.h"

using namespace Sim;

namespace
{

constexpr const char* kDuel = R"(fighter{ "hero", 0 }  fighter{ "guard", 80, facing = "left" })";
constexpr const char* kTen = "fulldamage = { damage = 10 }";

bool HasRegions(CombatScene& scene)
{
    cStringBuilder text;
    scene.Simulation().GetCombatManager()->AppendDebugText(text);
    return !text.text.starts_with("actionregs:0 ");
}

TEST(ActionRegion, DamageTakesBothCostumesAndTheTypesMultipliers)
{
    CombatScene scene(R"(
        file{ path = "costumes.lua", costumes = { { name = "sharp", attackbonus = { { tag = "cut", adjust = 1.5 } } },
            { name = "padded", healthbonus = 0, damagebonus = { { tag = "cut", adjust = 0.5 }, { tag = "burn", adjust = 9 } } } } }
        fighter_type{ name = "soft", combat = { damagemultipliers = { { tag = "cut", multiplier = 2 }, { tag = "burn", multiplier = 9 } } } }
        fighter{ "hero", 0 }  fighter{ "guard", 80, type = "soft" })");
    scene.Item("hero").SetCostume("sharp"_hash);
    scene.Item("guard").SetCostume("padded"_hash);
    scene.Attack("hero", "fulldamage = { damage = 10, tags = { 'cut' } }");
    scene.Step();

    EXPECT_EQ(Healths(scene, "hero", "guard"), (Floats{101, 85}));
    EXPECT_EQ(scene.CountEvents("guard", "onhit"_hash), 1);
    EXPECT_EQ(scene.Events("hero"), Names("onentercombat", "onhitother"));
    EXPECT_FALSE(scene.Item("guard").IsFacingRight());
    EXPECT_FALSE(scene.Value("guard", "washitfromfront"_hash).AsBool());
    EXPECT_TRUE(scene.Ask("guard", "lasthit"_hash, "cut"_hash));
    EXPECT_FALSE(scene.Ask("guard", "lasthit"_hash, "hitfromground"_hash));

    EXPECT_EQ(scene.Combat("hero").GetComboCount(), 1u);
    scene.Step(120);
    EXPECT_EQ(scene.Combat("hero").GetComboCount(), 0u);
    EXPECT_TRUE(scene.Value("hero", "hashitother"_hash).AsBool());
    scene.Item("hero").GoToState("dodge"_hash);
    EXPECT_FALSE(scene.Value("hero", "hashitother"_hash).AsBool());
}

TEST(ActionRegion, StanceDecidesWhatGetsThrough)
{
    const struct
    {
        const char* state;
        bool facesAttacker;
        const char* hitTags;
        float health;
        const char* victimEvent;
    } cases[] = {
        {"blocking", true, "heavy", 95, "onblockedhit"},
        {"blocking", true, "light", 100, "onblockedhit"},
        {"blocking", false, "heavy", 80, "onhit"},
        {"blocking", true, "unblockable", 80, "onhit"},
        {"superblocking", true, "unblockable", 100, "onblockedhit"},
        {"blockingback", false, "light", 100, "onblockedhit"},
        {"dodge", true, "light", 100, nullptr},
        {"dodge", true, "undodgeable", 80, "onhit"},
        {"instantkill", true, "light", -101, "onkilled"},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(std::string(test.state) + " " + test.hitTags);
        CombatScene scene(
            R"(fighter_type{ name = "shield", combat = { blockeddamagetags = { "heavy" }, blockeddamagepercent = 0.25 } }
                             fighter{ "hero", 0 }  fighter{ "guard", 80, type = "shield" })");
        scene.Item("guard").GetPhysics()->SetFacingRight(!test.facesAttacker);
        scene.Item("guard").GoToState(cHashedString(test.state));
        scene.Attack("hero", Util::Format("fulldamage = { damage = 20, tags = { '%s' } }", test.hitTags));
        scene.Step();

        const bool blocked = test.victimEvent && test.victimEvent == std::string("onblockedhit");
        EXPECT_EQ(scene.Health("guard"), test.health);
        if (test.victimEvent)
        {
            EXPECT_EQ(scene.CountEvents("guard", cHashedString(test.victimEvent)), 1);
        }
        EXPECT_EQ(scene.CountEvents("hero", "onwasblocked"_hash), blocked);
        EXPECT_EQ(scene.Ask("guard", "lasthit"_hash, "hitfromground"_hash), blocked);
        EXPECT_EQ(scene.Combat("hero").GetComboCount(), test.victimEvent && !blocked);
        scene.Step();
        EXPECT_FALSE(HasRegions(scene)) << "its one hit is spent";
    }
}

TEST(ActionRegion, SpendsItsHitsNearestFirstButPreferredTargetBeforeAll)
{
    CombatScene scene(
        R"(fighter{ "hero", 0 } fighter{ "d", 280 } fighter{ "b", 140 } fighter{ "a", 70 } fighter{ "c", 210 })");
    const char* sweep = "fullhits = 2, reducedhits = 1, fulldamage = { damage = 10 }, reduceddamage = { damage = 4 }";
    scene.Attack("hero", sweep);
    scene.Step();
    EXPECT_EQ(Healths(scene, "a", "b", "c", "d"), (Floats{90, 90, 96, 100}));
    EXPECT_TRUE(HasRegions(scene));
    scene.Step();
    EXPECT_FALSE(HasRegions(scene));

    scene.Combat("hero").SetPreferredTargetId(scene.Item("d").GetId());
    scene.Attack("hero", sweep);
    scene.Step();
    EXPECT_EQ(Healths(scene, "a", "b", "c", "d"), (Floats{80, 86, 96, 90}));
}

TEST(ActionRegion, RepeatsAtItsPeriodWithTheNthDamage)
{
    CombatScene scene(kDuel);
    scene.Attack("hero", "fullhits = 9, maxhitspervictim = 3, hitperiod = 0.49, fulldamage = { damage = 1 },"
                         "nth = { { hit = 2, damage = { damage = 20 } } }");
    Floats health;
    for (int i = 0; i < 4; ++i)
    {
        scene.Step(30);
        health.push_back(scene.Health("guard"));
    }
    EXPECT_EQ(health, (Floats{99, 98, 78, 78}));
}

TEST(ActionRegion, ChoosesItsVictims)
{
    const struct
    {
        const char* fields;
        Floats health; ///< Of the ally, the guard, the sleeper and the corpse.
    } cases[] = {
        {"", {100, 90, 90, 0}},
        {"canhitownteam = true, canhitotherteam = false", {90, 100, 100, 0}},
        {"onlyhitunconscious = true", {100, 100, 90, 0}},
        {"onlyhitdeadpeople = true", {100, 100, 100, -10}},
        {"onlyhitpreferredtarget = true", {100, 90, 100, 0}},
        {"grapple = true", {100, 100, 100, 0}},
    };
    for (const auto& test : cases)
    {
        CombatScene scene(
            R"(fighter{ "hero", 0 } fighter{ "ally", 60 } fighter{ "guard", 120 } fighter{ "sleeper", 180 } fighter{ "corpse", 240 })");
        scene.Item("ally").State().team = Team::Player;
        scene.Combat("sleeper").SetValue("isunconscious"_hash, sValue(true));
        scene.Combat("corpse").SetDead(true);
        scene.Combat("hero").SetPreferredTargetId(scene.Item("guard").GetId());
        scene.Attack("hero", std::string("fullhits = 9, fulldamage = { damage = 10 },") + test.fields);
        scene.Step();
        EXPECT_EQ(Healths(scene, "ally", "guard", "sleeper", "corpse"), test.health) << test.fields;
        EXPECT_EQ(scene.Health("hero"), 100);
    }
}

TEST(ActionRegion, TagListsOverrideInvincibility)
{
    CombatScene scene(kDuel);
    const auto hitWith = [&](const char* tag) {
        scene.Attack("hero", Util::Format("lifespan = 0.02, fulldamage = { damage = 10, tags = { '%s' } }", tag));
        scene.Step(2);
        return scene.Health("guard");
    };
    scene.Combat("guard").InvulnerableTags().Add("fire"_hash);
    scene.Combat("guard").VulnerableTags().Add("fire"_hash);
    EXPECT_EQ(hitWith("fire"), 100);
    scene.Combat("guard").SetValue("invincibletime"_hash, sValue(0.5f));
    EXPECT_EQ(hitWith("ice"), 100);
    EXPECT_EQ(hitWith("fire"), 90);
    scene.Step(30);
    EXPECT_EQ(hitWith("ice"), 80);
}

TEST(ActionRegion, ReachesOverALowWallButNotThroughAHighOne)
{
    const struct
    {
        int wallHeight;
        const char* fields;
        float health;
    } cases[] = {{30, "", 90}, {500, "", 100}, {500, ", ignorecollision = true", 90}};
    for (const auto& test : cases)
    {
        CombatScene scene(Util::Format("solid{ rect = { 40, 0, 10, %d } } fighter{ 'hero', 0 } fighter{ 'guard', 120 }",
                                       test.wallHeight));
        scene.Attack("hero", std::string(kTen) + test.fields);
        scene.Step();
        EXPECT_EQ(scene.Health("guard"), test.health) << test.wallHeight << test.fields;
    }
}

TEST(ActionRegion, WaitsForItsAnimationAndEndsWithIt)
{
    CombatScene scene(kDuel);
    const char* punch = "ignoremeta = false, regiontag = 'fist', fullhits = 5, fulldamage = { damage = 10 }";
    scene.Item("hero").GoToState("punch"_hash);
    scene.Attack("hero", punch);
    EXPECT_NEAR(scene.StepUntilEvent("guard", "onhit"_hash), 7, 1);
    EXPECT_NEAR(scene.StepUntil([&] { return !HasRegions(scene); }), 12, 1);

    scene.Item("hero").GoToState("punch"_hash);
    scene.Attack("hero", punch);
    scene.Item("hero").GoToState("punch"_hash);
    scene.Step(30);
    EXPECT_EQ(scene.Health("guard"), 90) << "entering a state drops the waiting regions";
}

TEST(ActionRegion, ParryCancelsAnAttackThatOverlapsItOnlyInTheWorld)
{
    for (const auto& [attackTag, health] : {std::pair("cut", 100), std::pair("kick", 90)})
    {
        CombatScene scene(R"(fighter{ "hero", 0 }  fighter{ "guard", 400, facing = "left" })");
        scene.Item("hero").GoToState("punch"_hash);
        scene.Attack("hero", "ignoremeta = false, regiontag = 'fist', fulldamage = { nullifies = { 'cut' } }");
        scene.Step(9);
        scene.Attack(
            "guard",
            Util::Format("offset = { 300, 0 }, size = { 100, 50 }, fulldamage = { damage = 10, tags = { '%s' } }",
                         attackTag));
        scene.Step(20);
        EXPECT_EQ(scene.Health("hero"), health);
    }
}

TEST(ActionRegion, OutlivesItsOwner)
{
    CombatScene scene(R"(fighter{ "hero", 0 }  fighter{ "guard", 900 })");
    scene.Attack("hero",
                 "lifespan = 1, onlyhitpreferredtarget = true, nofacing = true, movebehind = true, usetemp = true,"
                 "fulldamage = { damage = 200, setdistance = true, freezetime = 1, selffreezetime = 1 }");
    scene.Step();
    scene.Retire("hero");
    scene.Step();
    Listener<cDeathEvent> deaths(scene);
    scene.Move("guard", {200, 16});
    scene.Step();
    ASSERT_EQ(deaths.heard.size(), 1u);
    EXPECT_EQ(deaths.heard[0].killerId, kNoItem);
    EXPECT_FALSE(scene.Item("guard").IsFrozen());
}

TEST(ActionRegion, KnockbackWaitsUntilItIsApplied)
{
    CombatScene scene(kDuel);
    scene.Attack("hero", "moveinfront = true, fulldamage = { knockbackspeed = 500, knockbackangle = 2, "
                         "knockbackgroundspeed = -70, freezetime = 0.1 }");
    scene.Step();
    EXPECT_TRUE(scene.Item("guard").IsFrozen());
    EXPECT_EQ(scene.Item("guard").State().depth, scene.Item("hero").State().depth + 1);

    const Physics::cDynamicObject& body = scene.Item("guard").GetPhysics()->Body();
    EXPECT_TRUE(scene.Combat("guard").ApplyKnockback());
    EXPECT_EQ(body.groundSpeed, -70);
    EXPECT_TRUE(scene.Combat("guard").ApplyKnockback());
    EXPECT_POINT_NEAR(body.requestedVelocity, 208.07, 454.65, 0.01f);
    EXPECT_FALSE(scene.Combat("guard").ApplyKnockback());
}

TEST(ActionRegion, GrappledVictimIsAShieldOnlyWhileItsHolderBlocks)
{
    CombatScene scene(R"(fighter_type{ name = "wrestler", grapple = { canbegrappled = true, grapplenode = "hold" } }
        fighter{ "hero", 0, type = "wrestler" }  fighter{ "guard", 80, type = "wrestler" }  fighter{ "other", 200, facing = "left" })");
    scene.Item("hero").GoToState("grapple"_hash);
    scene.Attack("hero", "grapple = true, grappleslot = 2");
    scene.Step();
    ASSERT_EQ(scene.Item("hero").GetGrapple()->GetAttachedItem(2), &scene.Item("guard"));

    const auto strike = [&](const char* attacker) {
        scene.Attack(attacker,
                     "lifespan = 0.02, offset = { -50, 0 }, canhitotherteam = false, fulldamage = { damage = 10 }");
        scene.Step(2);
        return scene.Health("guard");
    };
    EXPECT_EQ(strike("other"), 100);
    scene.Item("hero").GoToState("shielding"_hash);
    EXPECT_EQ(strike("other"), 90);
    EXPECT_EQ(scene.CountEvents("hero", "grappleehitbyother"_hash), 1);
}

TEST(ActionRegion, VictimsBrainNoticesTheAttackerOrTheSpot)
{
    CombatScene scene(
        R"(behaviour_graph{ name = "still", states = { { name = "idle", behaviour = { type = "nullbehaviour" } } } }
        fighter_type{ name = "guard", ai = { bgraph = "still" } }  fighter{ "hero", 0 }  fighter{ "guard", 80, type = "guard" })");
    const AI::cBrain& brain = *scene.Item("guard").GetBrain();
    scene.Attack("hero", "fulldamage = { unnoticeable = true }");
    scene.Step();
    EXPECT_TRUE(scene.Item("guard").IsFacingRight());

    scene.Attack("hero", "fulldamage = { createinterest = true, interestsource = 'dart', interestpriority = 3 }");
    ASSERT_GT(scene.StepUntil([&] { return brain.GetCurrentInterest() != nullptr; }), 0);
    EXPECT_EQ(brain.GetCurrentInterest()->type, "dart"_hash);
    EXPECT_EQ(brain.GetTarget(), nullptr);

    scene.Attack("hero", kTen);
    scene.Step();
    EXPECT_EQ(brain.GetTarget(), &scene.Item("hero"));
}

TEST(ActionRegion, NewGamePlusMakesEveryHitOnThePlayersSideLethal)
{
    CombatScene scene(kDuel,
                      {.adjustParams = [](sLevelStartParams& params) { params.playMode = PlayMode::NewGamePlus; }});
    scene.Attack("hero", kTen);
    scene.Attack("guard", kTen);
    scene.Step();
    EXPECT_EQ(Healths(scene, "hero", "guard"), (Floats{-9900, 90}));
}

} // namespace
