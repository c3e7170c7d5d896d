#include "animation/Animation.h"
#include "presentation/scene/SceneChecks.h"
#include "rendering/animation/AnimUIRenderer.h"
#include "rendering/device/Graphics.h"
#include "resources/BitmapFontManager.h"
#include "sim/core/GameItem.h"
#include "support/gpu/BlockFont.h"

namespace
{

/// Two overlapping white squares of its own, and two layers for whatever it holds, one of them only for "crates".
const std::string kPorter = kOneScreen + R"(
    canim{ name = "porter", source = [[
        sprite{ name = "part", box = { -50, -50, 50, 50 }, svg = '<rect x="-50" y="-50" width="100" height="100" fill="#fff"/>' }
        rig{ joints = { { name = "left", sprite = "part", at = { -25, 0 } }, { name = "right", sprite = "part", at = { 25, 0 } },
                        { name = "hand", sprite = "load", at = { 200, 0 }, material = 0 },
                        { name = "back", sprite = "load", at = { -200, 0 }, material = 0, tag = "crates" } },
             labels = { { name = "idle", frames = 1, keys = { {} } } } }]] }
    canim{ name = "cargo", source = [[
        sprite{ name = "load", box = { -20, -20, 20, 20 }, svg = '<rect x="-20" y="-20" width="40" height="40" fill="#0f0"/>' }]] }
    state_graph{ name = "porter", States = { { name = "idle", anim = "idle" }, { name = "lost", anim = "unknown" } } }
    item_type{ name = "porter", physics = { fixed = true }, viz = { sources = { "porter" } } }
    item{ type = "porter", name = "porter", at = { 640, 360 } }
    block{ name = "box", colour = "#00f" }
    item_type{ name = "cargo", viz = { sources = { "cargo" } } }
    item{ type = "box", name = "box", at = { 640, 600 } })";

Replay::sGameItemReplayPacket& EntryOf(TestScene& scene, const char* name)
{
    return const_cast<Replay::sGameItemReplayPacket&>(*scene.Packet().FindItem(scene.Item(name).GetId()));
}

TEST(Items, AGhostCoversEachPixelOnceAndItsOwnerIsDrawnOverIt)
{
    TestScene scene(kPorter);
    Replay::sGameItemReplayPacket& porter = EntryOf(scene, "porter");
    Replay::sShadowRenderPacket& ghost = porter.ghosts.emplace_back();
    ghost.pose = porter.pose;
    ghost.pose.transform = Matrix23::Translation({640.0f, 300.0f});
    ghost.colour.multiply = {1.0f, 0.0f, 0.0f, 0.5f};

    const Picture picture = scene.Draw();
    EXPECT_PIXEL(picture, 580, 450, {128, 0, 0});
    EXPECT_PIXEL(picture, 640, 450, {128, 0, 0});
    EXPECT_PIXEL(picture, 640, 400, kWhitePixel);
    EXPECT_PIXEL(picture, 640, 120, kBluePixel);
}

TEST(Items, AHeldItemWithABuildNameIsDrawnByItsHoldersLayers)
{
    TestScene scene(kPorter);
    Replay::sGameItemReplayPacket& box = EntryOf(scene, "box");
    box.held = true;
    box.holderId = scene.Item("porter").GetId();
    box.pose.render.animSet.fallbackCanim = "cargo"_hash;
    EntryOf(scene, "porter").grapplees.push_back({0, box.itemId});

    const auto expectShown = [&](cHashedString buildName, bool itself, bool inHand, bool onBack) {
        box.buildName = buildName;
        const Picture picture = scene.Draw();
        EXPECT_PIXEL(picture, 640, 120, itself ? kBluePixel : kBlackPixel);
        EXPECT_PIXEL(picture, 840, 360, inHand ? kGreenPixel : kBlackPixel);
        EXPECT_PIXEL(picture, 440, 360, onBack ? kGreenPixel : kBlackPixel);
    };
    expectShown({}, true, false, false);
    expectShown("sacks"_hash, false, true, false);
    expectShown("crates"_hash, false, true, true);
}

TEST(Items, MissingArtCostsOnePictureAndOneLogLine)
{
    TestScene scene(kPorter);
    scene.Item("porter").GoToState("lost"_hash);
    scene.Step();
    scene.Packet().splats.splats = {{"splats"_hash, "blot"_hash, {100.0f, 100.0f}, {1.0f, 1.0f}},
                                    {cHashedString{0xF94811F0}, "saving_icon"_hash, {300.0f, 100.0f}, {1.0f, 1.0f}}};
    scene.Packet().Layer(Sim::DrawLayer::Back) = {&scene.Packet().splats};
    scene.Files().Log().Clear();

    const Picture picture = scene.Draw(3);
    EXPECT_PIXEL(picture, 640, 360, kBlackPixel);
    EXPECT_PIXEL(picture, 640, 120, kBluePixel);
    EXPECT_PIXEL(picture, 300, 620, {0xF0, 0xE6, 0xD2});
    EXPECT_EQ(scene.Files().Log().lines.size(), 2u) << scene.Files().Log().Text();
}

TEST(Items, AWidgetsAnimationIsDrawnUnshaded)
{
    TestScene scene(kPorter);
    const Replay::sItemPose& pose = EntryOf(scene, "box").pose;
    Animation::cAnimUIRenderer widget(pose.render.animSet);
    FGraphics::BeginFrame();
    Animation::FindItemAnimation(pose.render.animSet, pose.rootNode, pose.label)->Evaluate({}, widget);
    FGraphics::EndFrame();
    EXPECT_PIXEL(Picture::OfBackBuffer(), 640, 360, kBluePixel);
}

TEST(Renderer, APacketWithoutALevelShowsItsMiddleItemsOnItsClearColour)
{
    TestScene scene(kPorter + "layer{ depth = 0, { sky = '#f00' } }");
    scene.Packet().level = nullptr;
    scene.Packet().clearColour = {0, 255, 0, 255};
    const Picture picture = scene.Draw();
    EXPECT_PIXEL(picture, 10, 10, kGreenPixel);
    EXPECT_PIXEL(picture, 640, 120, kBluePixel);

    scene.Renderer().Render(0.0f, nullptr);
    EXPECT_PIXEL(Picture::OfBackBuffer(), 10, 10, kBlackPixel);
    EXPECT_EQ(scene.Renderer().GetCameraRect().size.x, 1280.0f);
}

TEST(Renderer, DebugTextStaysAtTheLeftEdgeWhereverTheCameraIs)
{
    TestScene scene("level{ max = { 2560, 1536 } }", {.camera = {1500.0f, 900.0f}});
    sBlockFont{"debugfont"}.Write(scene.Files().Files());
    ASSERT_TRUE(BitmapFontManager::Instance().LoadFont("debugfont"));
    scene.Renderer().debugText = "ab";
    for (const Replay::sReplayPacket* packet : {&scene.Packet(), static_cast<Replay::sReplayPacket*>(nullptr)})
    {
        scene.Renderer().Render(0.0f, packet);
        const Picture picture = Picture::OfBackBuffer();
        EXPECT_PIXEL(picture, 24, 536, kWhitePixel);
        EXPECT_PIXEL(picture, 40, 536, kBlackPixel);
    }
}

TEST(Renderer, TheBusyIconShowsForASecondOrUntilEverySaveHasEnded)
{
    TestScene scene(kOneScreen);
    const auto showsAfter = [&](std::initializer_list<MessageType> messages, float seconds) {
        for (const MessageType type : messages)
            scene.Bus().Post(sMessage(type));
        scene.Bus().Dispatch();
        scene.Renderer().Render(seconds, nullptr);
        scene.Renderer().Render(0.0f, nullptr);
        return Picture::OfBackBuffer().At(1184, 652).r > 100;
    };
    using enum MessageType;
    EXPECT_FALSE(showsAfter({}, 0.1f));
    EXPECT_TRUE(showsAfter({StorageBusy, StorageIdle}, 0.9f));
    EXPECT_FALSE(showsAfter({}, 0.2f));
    EXPECT_TRUE(showsAfter({StorageBusy, StorageBusy}, 1.5f));
    EXPECT_TRUE(showsAfter({StorageIdle}, 4.0f));
    EXPECT_FALSE(showsAfter({StorageIdle}, 0.1f));
}

} // namespace
