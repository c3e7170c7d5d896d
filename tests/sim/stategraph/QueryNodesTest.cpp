#include "sim/ai/TokenHolder.h"
#include "sim/combat/CombatComponent.h"
#include "sim/combat/HitParams.h"
#include "sim/core/GameItemRegistry.h"
#include "sim/game/PlayerInventoryComponent.h"
#include "sim/movement/GrappleComponent.h"
#include "sim/stategraph/ItemGroupTable.h"
#include "sim/stategraph/ProbeDef.h"
#include "support/sim/ScriptedLevel.h"
#include "util/LuaObject.h"
#include "util/StringUtil.h"

#include <gtest/gtest.h>

namespace
{

using namespace Sim;

std::string Is(const char* name)
{
    return Util::Format("{ type = 'hastag', source = 'spawntags', tag = '%s' }", name);
}

std::string Equals(const char* node, float value)
{
    return Util::Format("{ type = 'eq', lnode = %s, rnode = { type = 'constant', val = %.9g } }", node, value);
}

std::string Selects(const std::string& keys, const char* name)
{
    return "{ type = 30, " + keys + ", node = " + Is(name) + " }";
}

TEST(QueryNodes, TagsAndValuesComeFromTheNamedSourceAndType)
{
    ScriptedLevel level(R"(state_graph{ name = "lamp", States = { { name = "idle", tags = "lit" } } }
        item_type{ name = "lamp", tags = { "brass" } }  item{ type = "lamp", at = { 0, 0 }, name = "hall" })");
    level.Step(2);
    EXPECT_TRUE(level.Holds("{ type = 'hastag', source = 'state', tag = 'lit' }", "hall"));
    EXPECT_TRUE(level.Holds("{ type = 'hastag', source = 'attributes', tag = 'brass' }", "hall"));
    EXPECT_FALSE(level.Holds("{ type = 'hastag', tag = 'lit' }", "hall"));
    EXPECT_TRUE(level.Holds(Equals("{ type = 'getvalue', ValueName = 'timeinstate' }", 2 * kTickSeconds), "hall"));
    EXPECT_TRUE(level.Holds(
        "{ type = 4, lnode = { type = 23, ValueName = 'timeinstate' }, rnode = { type = 16, val = -1 } }", "hall"));
}

TEST(QueryNodes, CountersAreTheSubjectsTheLevelsOrThePersistentOnes)
{
    ScriptedLevel level(R"(item{ type = "crate", at = { 0, 0 } })");
    level.Item("crate").State().counters.Set("n"_hash, 1);
    level.Item("crate").State().counters.SetLimit("n"_hash, 1);
    level.Simulation().GetCounters().Set("n"_hash, 2);
    level.Simulation().GetPersistentCounters().Set("n"_hash, 3);

    EXPECT_TRUE(level.Holds(Equals("{ type = 'countervalue', name = 'n' }", 1), "crate"));
    EXPECT_TRUE(level.Holds(Equals("{ type = 'countervalue', name = 'n' }", 2)));
    EXPECT_TRUE(
        level.Holds(Equals("{ type = 29, Selector = 1, node = { type = 'countervalue', name = 'n' } }", 2), "crate"));
    EXPECT_TRUE(level.Holds(Equals("{ type = 'countervalue', name = 'n', persistent = true }", 3), "crate"));
    EXPECT_TRUE(level.Holds("{ type = 'counterreachedlimit', name = 'n' }", "crate"));
    EXPECT_FALSE(level.Holds("{ type = 'counterreachedlimit', name = 'n' }"));
}

TEST(QueryNodes, InventoryAnswersForUnlocksAndConsumables)
{
    ScriptedLevel level(R"(player{ type = "hero", at = { 0, 0 } }  item_type{ name = "hero", type = "player",
        inventory = { consumables = { { name = "dart", slot = "a", maxcount = 3, canbeselected = true } } } })");
    cPlayerInventoryComponent& inventory = *level.Player().GetInventory();
    EXPECT_FALSE(level.Holds("{ type = 'isunlocked', unlock = 'cloak' }"));
    inventory.UnlockItem("cloak"_hash, false);
    EXPECT_TRUE(level.Holds("{ type = 'isunlocked', unlock = 'cloak' }"));
    EXPECT_FALSE(level.Holds("{ type = 'ispurchased', unlock = 'cloak' }"));

    inventory.AddToInventory("dart"_hash, {});
    inventory.SelectItem("dart"_hash);
    EXPECT_TRUE(level.Holds(Equals("{ type = 'consumesleft' }", 3), "player"));
    EXPECT_TRUE(level.Holds("{ type = 'canuseconsumable' }", "player"));
    EXPECT_FALSE(level.Holds("{ type = 'canuseconsumable', consumable = 'bomb' }", "player"));
}

TEST(Selectors, FindTheItemThatEachNumberStandsFor)
{
    ScriptedLevel level(R"(
        item_type{ name = "man", type = "player", physics = { radius = 8 }, combat = {}, grapple = { canbegrappled = true } }
        item_type{ name = "lamp", tags = { "brass" } }
        player{ type = "man", at = { 0, 0 } }
        item{ type = "man", at = { 0, 0 }, name = "a" }  item{ type = "man", at = { 0, 0 }, name = "b" }  item{ type = "lamp", at = { 0, 0 }, name = "c" })");
    cGameItem& a = level.Item("a");
    cGameItem& b = level.Item("b");
    level.Player().State().tags.Add("hero"_hash);
    a.State().parentId = b.GetId();
    a.State().rootOwnerId = level.Item("c").GetId();
    a.GetGrapple()->AttachItem(1, &b, false);
    a.GetCombat()->ApplyHit({}, &level.Player(), {}, true);
    a.GetCombat()->OnHitLanded(b, true, {});

    const std::pair<std::string, const char*> cases[] = {
        {"Selector = 2", "hero"},
        {"Selector = 3, GUID = " + std::to_string(b.GetId()), "b"},
        {"Selector = 4, Tag = 'b'", "b"},
        {"Selector = 5, GUID = 1", "b"},
        {"Selector = 6, Tag = 'brass'", "c"},
        {"Selector = 9", "hero"},
        {"Selector = 10", "b"},
        {"Selector = 11", "b"},
        {"Selector = 12", "hero"},
        {"Selector = 18", "c"},
        {"Selector = 20", "b"},
    };
    for (const auto& [keys, name] : cases)
        EXPECT_TRUE(level.Holds(Selects(keys, name), "a")) << keys;
    EXPECT_TRUE(level.Holds(Selects("Selector = 7", "a"), "b"));
    EXPECT_TRUE(level.Holds("{ type = 4, lnode = { type = 27, Tag = 'b' }, rnode = { type = 16, val = 1 } }"));

    for (int selector = 0; selector <= 21; ++selector)
        for (const char* subject : {"c", ""})
            EXPECT_FALSE(level.Holds(Selects("Selector = " + std::to_string(selector), "c"), subject)) << selector;
}

TEST(Selectors, HandVectorsAndWholeNumbersUpFromTheChosenItem)
{
    ScriptedLevel level(R"(floor{ y = 0 }  item{ type = "crate", at = { 30, 16 }, name = "crate" })");
    level.Step();
    const Vect2 at = level.Item("crate").GetPosition();
    const std::string crate = "Selector = 3, GUID = " + std::to_string(level.Item("crate").GetId());
    const auto isAtCrate = [&](const std::string& keys) {
        return level.Holds(Util::Format("{ type = 15, lnode = { type = 31, %s, node = { type = 26, ValueName = "
                                        "'position' } }, rnode = { type = 20, Value = { Type = 3, Position = { %.9g, "
                                        "%.9g }, Radius = 0.5 } } }",
                                        keys.c_str(), at.x, at.y));
    };
    EXPECT_TRUE(isAtCrate(crate));
    EXPECT_FALSE(isAtCrate("Selector = 1"));
    EXPECT_TRUE(level.Holds("{ type = 4, lnode = { type = 28, " + crate +
                            ", node = { type = 16, val = 5 } }, rnode = { type = 16, val = 5 } }"));
}

TEST(ItemGroups, LinksReachTheOtherMembers)
{
    ScriptedLevel level(R"(
        item{ type = "crate", at = { 0, 0 }, name = "a", ItemGroups = { 7, 7 }, GroupLinks = { { key = "team", value = 7 } } }
        item{ type = "crate", at = { 0, 0 }, name = "b", ItemGroups = { 7 } }
        item{ type = "crate", at = { 0, 0 }, name = "c", ItemGroups = { 7, 8 } })");
    const auto find = [](const char* name) {
        return "{ type = 'findingroup', link = 'team', condition = " + Is(name) + " }";
    };
    EXPECT_TRUE(level.Holds(find("c"), "a"));
    EXPECT_FALSE(level.Holds(find("a"), "a"));
    EXPECT_FALSE(level.Holds(find("c"), "b"));
    EXPECT_FALSE(level.Holds(Selects("Selector = 13, link = 'team'", "b"), "a"));

    cItemGroupTable& groups = level.Simulation().GetRegistry().GetGroups();
    groups.FindGroup(8)->counters.SetRate("n"_hash, 1.0f);
    level.Simulation().GetRegistry().RetireItem(level.Item("c").GetId());
    level.Step(60);
    EXPECT_TRUE(level.Holds(Selects("Selector = 13, link = 'team'", "b"), "a"));
    EXPECT_EQ(groups.FindGroup(7)->members, (std::vector{level.Item("a").GetId(), level.Item("b").GetId()}));
    EXPECT_NEAR(groups.FindGroup(8)->counters.Get("n"_hash), 1.0f, 1e-4f);
}

TEST(GlobalConditions, LoadUpToTheFirstBadOneAndCannotLoopForEver)
{
    ScriptedLevel level(R"(local loop = { type = 36, cond = "loop" }
        file{ path = "gconditions.lua", Conditions = {
            { name = "twice", condition = no }, { name = "TWICE", condition = yes }, { name = "bare" },
            { name = "loop", condition = { type = "or", children = { loop, loop } } },
            { name = "bad", condition = {} }, { name = "late", condition = yes } } })");
    EXPECT_EQ(level.Log().Count("Could not load condition bad"), 1);
    for (const char* name : {"loop", "bare", "bad", "late"})
        EXPECT_FALSE(level.Holds(Util::Format("{ type = 36, cond = '%s' }", name))) << name;
    EXPECT_TRUE(level.Holds("{ type = 36, cond = 'twice' }"));
    EXPECT_EQ(level.Log().Count("You have an infinite state loop!"), 1);
}

TEST(WorldNodes, TokenIsFreeOnlyForItsHolder)
{
    ScriptedLevel level(
        R"(item{ type = "crate", at = { 0, 0 }, name = "a" }  item{ type = "crate", at = { 0, 0 }, name = "b" })");
    const char* condition = "{ type = 'cangrabtoken', token = 'shout' }";
    ASSERT_TRUE(level.Holds(condition, "b"));
    level.Simulation().GetTokenHolder()->GrabToken(level.Item("a").GetId(), "shout"_hash, {}, 1.0f);
    EXPECT_TRUE(level.Holds(condition, "a"));
    EXPECT_FALSE(level.Holds(condition, "b"));
}

TEST(WorldNodes, GeoProbeCastsInTheSubjectsOwnSpace)
{
    ScriptedLevel level(
        R"(wall{ x = -100, faces = "right", tags = "moss" }  platform{ from = { -50, 50 }, to = { 50, 50 } }
        item{ type = "crate", at = { 0, 100 }, facing = "left" })");
    const std::pair<std::string, bool> cases[] = {
        {"pt2 = { 150, 0 }", true},
        {"pt2 = { -150, 0 }, tag = 'ice'", false},
        {"pt2 = { 150, 0 }, tag = 'ice'", true},
        {"pt2 = { 150, 0 }, tag = 'moss'", false},
        {"pt2 = { 150, 0 }, tag = 'moss', musthavetag = true", true},
        {"pt2 = { 0, -99 }", true},
        {"pt2 = { 0, -99 }, ignoreoneways = true", false},
    };
    for (const auto& [keys, expected] : cases)
        EXPECT_EQ(level.Holds("{ type = 'geoprobe', " + keys + " }", "crate"), expected) << keys;
}

TEST(Probe, PicksTheFirstItemInItsBoxThatPassesEveryFilter)
{
    ScriptedLevel level(R"(
        item_type{ name = "man", type = "player", physics = { radius = 8 } }
        wall{ x = -350, faces = "right" }
        item{ type = "crate", name = "prober", at = { 0, 100 }, facing = "left" }
        item{ type = "crate", name = "walled", at = { -400, 100 } }
        item{ type = "crate", name = "far", at = { -300, 100 }, facing = "left" }
        item{ type = "man", name = "man", at = { -200, 100 } }
        item{ type = "crate", name = "near", at = { -100, 100 } }
        item{ type = "crate", name = "behind", at = { 50, 100 } })");
    level.Item("man").State().team = Team::Enemy;
    const std::pair<std::string, const char*> cases[] = {
        {"", "far"},
        {"ignorewalls = true", "walled"},
        {"preferclosest = true", "behind"},
        {"preferclosest = true, mustbefacingroot = true", "near"},
        {"characters = true", "man"},
        {"characters = true, props = true", "far"},
        {"otherteam = true", "man"},
        {"ownteam = true, facingme = true", "near"},
        {"facingaway = true, characters = true", nullptr},
        {"onlyhumans = true", nullptr},
        {"symbol = 'hand'", nullptr},
        {"condition = " + Is("near"), "near"},
    };
    const auto find = [&](const std::string& keys) {
        sProbeDef probe;
        EXPECT_TRUE(probe.Load(LuaObject::Evaluate("{ offset = { 200, 0 }, size = { 600, 20 }, " + keys + " }")));
        return probe.FindItems(level.Item("prober"));
    };
    for (const auto& [keys, name] : cases)
        EXPECT_EQ(find(keys), name ? &level.Item(name) : nullptr) << keys;
    EXPECT_TRUE(level.Holds("{ type = 'probe', size = { 120, 20 } }", "prober"));

    level.Item("prober").State().rotation = 1.5f;
    level.Item("prober").PlaceInState({0, 100}, {});
    EXPECT_EQ(find(""), nullptr);
    EXPECT_EQ(find("rectilinear = true"), &level.Item("far"));
}

} // namespace
