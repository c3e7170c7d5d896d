#include "sim/core/GameItem.h"
#include "sim/output/ReplayPacket.h"
#include "support/TestLevel.h"

#include <gtest/gtest.h>

using namespace Sim;

namespace
{

class FramePacket : public testing::Test
{
protected:
    Replay::sReplayPacket& Fill()
    {
        Replay::sReplayPacket& frame = ring.Advance();
        level.Simulation().FillFramePacket(frame, {{0, 0}, {1280, 720}});
        return frame;
    }
    std::vector<ItemId> Drawn(DrawLayer layer)
    {
        std::vector<ItemId> ids;
        for (const Replay::cRenderableObjectPacket* packet : Fill().Layer(layer))
            if (const auto* item = packet->As<Replay::sGameItemReplayPacket>())
                ids.push_back(item->itemId);
        return ids;
    }
    ItemId Id(const char* name) const { return level.Item(name).GetId(); }

    TestLevel level{R"(
        floor{ y = 0 }
        for _, name in ipairs{ "statue", "bright", "dim", "hat" } do
            canim{ name = name, source = [[
                sprite{ name = "body", box = { -10, 0, 10, 40 } }
                rig{ joints = { { name = "body" } }, labels = { { name = "stand", frames = 10, keys = { {} } } } }]] }
        end
        item_type{ name = "statue", physics = { fixed = true }, viz = {
            animnode = "character", sources = { "statue" }, skins = { { lit = "bright", unlit = "dim" }, "hat" },
            symboloverrides = { { symbol = "head", source = "hat" } } } }
        state_graph{ name = "statue", States = { { name = "idle", anim = "stand", playmode = "loop" } } }
        item{ type = "statue", name = "a", at = { 100, 50 }, depth = 2 }
        item{ type = "statue", name = "b", at = { 200, 50 } }
        item{ type = "statue", name = "c", at = { 300, 50 } }
        item{ type = "statue", name = "front", at = { 400, 50 }, layer = 2 }
        item{ type = "statue", name = "distant", at = { 3900, 50 } }
        item{ type = "crate", at = { 500, 16 } })"};
    Replay::cReplayPacketRing ring;
};

} // namespace

TEST_F(FramePacket, ListsVisibleItemsByLayerThenDepthThenAge)
{
    EXPECT_EQ(ring.GetCurrent(), nullptr);
    EXPECT_EQ(Drawn(DrawLayer::Middle), (std::vector{Id("b"), Id("c"), Id("a")}));
    EXPECT_EQ(Drawn(DrawLayer::Front), std::vector{Id("front")});
}

TEST_F(FramePacket, KeepsItsPoseWhileTheNextIsFilledAndReusesItsPackets)
{
    level.Step(6);
    const Replay::sGameItemReplayPacket* entry = Fill().FindItem(Id("a"));
    ASSERT_NE(entry, nullptr);
    level.Step(6);
    Fill();
    EXPECT_EQ(entry->pose.label, "stand"_hash);
    EXPECT_EQ(entry->pose.playMode, Animation::PlayMode::Loop);
    EXPECT_NEAR(entry->pose.time, 0.1f, 1e-5f);
    EXPECT_EQ(entry->pose.transform.GetTranslation(), (Vect2{100, 50}));
    EXPECT_NE(level.Item("a").GetCurrentAnim(), nullptr);

    Fill();
    EXPECT_EQ(Fill().FindItem(Id("a")), entry);
}

TEST_F(FramePacket, SkinFollowsTheLightUnlessAScriptOverridesIt)
{
    cGameItem& statue = level.Item("a");
    const auto animSet = [&] { return Fill().FindItem(statue.GetId())->pose.render.animSet; };
    EXPECT_EQ(animSet().fallbackCanim, "dim"_hash);
    statue.PushSkinOverride({.skin = 1});
    statue.SetLit(true);
    EXPECT_EQ(animSet().fallbackCanim, "hat"_hash);
    statue.PopSkinOverride();
    EXPECT_EQ(animSet().fallbackCanim, "bright"_hash);

    statue.SetSymbolOverride("head"_hash, false);
    EXPECT_EQ(animSet().overrideCanim, "hat"_hash);
    statue.SetSymbolOverride("head"_hash, true);
    EXPECT_FALSE(animSet().overrideName);
}
