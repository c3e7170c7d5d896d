#include "sim/core/GameItemRegistry.h"
#include "sim/core/ResourceHandle.h"
#include "sim/game/PickupComponent.h"
#include "support/Printers.h"
#include "support/TestLevel.h"

#include <gtest/gtest.h>

namespace
{

using namespace Sim;

TEST(AppearanceActions, LayersAndSkinsFollowTheirOwnNumbering)
{
    TestLevel level("item{ type = 'crate', at = { 0, 0 } }");
    const std::pair<const char*, DrawLayer> steps[] = {
        {"'changepositioning', action = 1", DrawLayer::Front},
        {"'changepositioning', action = 3", DrawLayer::Front},
        {"'changepositioning', action = 2", DrawLayer::Middle},
        {"'depthaction', action = 2", DrawLayer::Middle},
        {"'depthaction', action = 2, layer = 0", DrawLayer::Back},
        {"'depthaction', action = 2, layer = 3", DrawLayer::Back},
    };
    for (const auto& [keys, layer] : steps)
    {
        level.Run("{ { Type = " + std::string(keys) + " } }", "crate");
        EXPECT_EQ(level.Item("crate").State().layer, layer) << keys;
    }

    level.Run("{ { Type = 'pushskin', skin = 2 }, { Type = 'pushskin', islit = true } }", "crate");
    EXPECT_EQ(level.Item("crate").GetSkin(), (sSkinChoice{2, true}));
    level.Run("{ { Type = 'popskin' } }", "crate");
    EXPECT_EQ(level.Item("crate").GetSkin(), sSkinChoice{});
}

TEST(AppearanceActions, DecloakReachesWhatIsOnScreenAndInSight)
{
    TestLevel level(R"(
        wall{ x = 300, faces = "left" }
        function ghost(name, x, y) item{ type = "crate", name = name, at = { x, y },
                                         SpawnActions = { { Type = "cloakaction" }, { Type = "cloakaction" } } } end
        ghost("near", 200, 100) ghost("far", 100, 500) ghost("walled", 400, 100) ghost("offscreen", -10, 100)
        item{ type = "crate", name = "seer", at = { 100, 100 } })");
    EXPECT_EQ(std::ranges::count(level.StartEvents("near"), "oncloaked"_hash), 1);
    level.Run("{ { Type = 'decloakaction', radius = 100 } }", "seer");
    EXPECT_FALSE(level.Item("near").State().cloaked);
    EXPECT_TRUE(level.Item("far").State().cloaked);

    level.Run("{ { Type = 'decloakaction' } }", "seer");
    EXPECT_EQ(level.Events("near"), Names("ondecloaked"));
    EXPECT_EQ(level.Events("far"), Names("ondecloaked"));
    EXPECT_TRUE(level.Item("walled").State().cloaked);
    EXPECT_TRUE(level.Item("offscreen").State().cloaked);
}

TEST(PegEffectAction, KeysItsInstanceByCategory)
{
    TestLevel level("item{ type = 'crate', at = { 0, 0 } }  item{ type = 'crate', name = 'lamp', at = { 0, 0 } }");
    const struct
    {
        const char* name;
        PEGCategory category;
        std::int32_t owner;
    } cases[] = {
        {"levellayer", PEGCategory::Layer, 12},
        {"gameobject", PEGCategory::Item, level.Item("lamp").GetId()},
        {"Geometry", PEGCategory::Screen, std::int32_t("12"_hash.value)},
    };
    const auto& running = level.External().pegEffects;
    for (const auto& [name, category, owner] : cases)
    {
        const std::string keys =
            "Type = 'pegeffectaction', filename = 'glow', id = '12', category = '" + std::string(name) + "'";
        level.Run("{ { " + keys + " } }", "lamp");
        ASSERT_EQ(running.size(), 1u);
        EXPECT_EQ(running[0].category, category);
        EXPECT_EQ(running[0].request.ownerId, owner);
        level.Run("{ { stop = true, " + keys + " } }", "lamp");
        EXPECT_TRUE(running.empty());
    }

    SetResourceLoader(ResourceKind::PegEffect, [](const std::string&) { return nullptr; });
    EXPECT_FALSE(level.Run("{ { Type = 'pegeffectaction', filename = 'gone' } }"));
    SetResourceLoader(ResourceKind::PegEffect, {});
    EXPECT_EQ(level.Log().Count("'gone'"), 1);
}

TEST(SpawnLoot, DropsByWeightWhatIsNotLyingAroundAndAlwaysCash)
{
    TestLevel level(R"(
        for _, name in ipairs{ "knife", "bomb", "coin" } do
            item_type{ name = name, physics = { fixed = true }, pickup = {} }
        end
        item_type{ name = "thug", type = "ai", physics = { fixed = true }, combat = {
            lootdroppercent = 1, cashmoneyobject = "coin", basecashvalue = 25,
            loottable = { { name = "knife", weight = 0, state = "idle" },
                          { name = "bomb", weight = 3, state = "idle", tags = { "lit" } } } } }
        item{ type = "thug", at = { 500, 40 }, facing = "left", layer = 2 })");
    const auto drop = [&] {
        level.Run("{ { Type = 'spawnloot' } }", "thug");
        const std::size_t dropped = level.Simulation().GetRegistry().GetPendingItems().size();
        level.Step();
        return dropped;
    };
    EXPECT_EQ(drop(), 2u);
    EXPECT_FALSE(level.FindItem("knife"));
    const cGameItem& bomb = level.Item("lit");
    EXPECT_EQ(bomb.GetPosition(), (Vect2{500, 40}));
    EXPECT_FALSE(bomb.IsFacingRight());
    EXPECT_EQ(bomb.State().layer, DrawLayer::Front);
    EXPECT_EQ(bomb.State().depth, level.Item("thug").State().depth + 1);
    EXPECT_EQ(level.CountEvents("bomb", "onspawn"_hash), 1);
    EXPECT_EQ(level.Item("coin").GetPickup()->GetCashValue(), 25.0f);

    EXPECT_EQ(drop(), 2u);
    EXPECT_TRUE(level.FindItem("knife"));
    EXPECT_EQ(drop(), 1u);
}

} // namespace
