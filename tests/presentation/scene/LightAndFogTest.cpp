#include "presentation/scene/SceneChecks.h"
#include "sim/core/GameItem.h"
#include "sim/core/Simulation.h"
#include "sim/perception/LightCone.h"
#include "sim/physics/PhysicsComponent.h"

namespace
{

const std::string kNight = kOneScreen + R"(
    palette{ name = "night", lit = { white = "#ff0000" }, dark = { white = "#0000ff" } }
    layer{ depth = -3, palette = "night", { sky = "#fff" } })";

TEST(Lighting, AStaticLightsPoolChoosesTheLitPaletteAndStopsAtWalls)
{
    TestScene scene(kNight + R"(
        solid{ rect = { 0, 0, 1280, 200 } }
        layer{ depth = -2, { rect = { 500, 300, 50, 50 }, fill = "#0f0" } }
        static_light{ rect = { 400, 100, 400, 400 }, falloff = 0, feather = 40 })");
    scene.Packet().lights.staticLuminance = 1.0f;
    const Picture picture = scene.Draw();
    EXPECT_PIXEL(picture, 600, 300, kRedPixel);
    EXPECT_PIXEL(picture, 200, 300, kBluePixel);
    EXPECT_PIXEL(picture, 525, 395, kGreenPixel) << "a layer without a palette ignores light";
    EXPECT_PIXEL(picture, 820, 300, {127, 0, 128}) << "half way through the fringe";
    EXPECT_PIXEL(picture, 600, 540, {127, 0, 128}) << "it soaks into the floor";
    EXPECT_PIXEL(picture, 600, 570, kBluePixel);

    scene.Packet().lights.staticLuminance = 0.0f;
    EXPECT_PIXEL(scene.Draw(), 600, 300, kBluePixel);
    scene.Packet().lights.globalLuminance = 1.0f;
    EXPECT_PIXEL(scene.Draw(), 200, 300, kRedPixel);
}

TEST(Lighting, ALampCastsShadowsAndShowsItsSource)
{
    TestScene scene(kNight + R"(
        solid{ rect = { 660, 400, 200, 20 } }
        block{ name = "lamp", colour = "#000", half = 4, lighting = { lights = { { emittype = 2, arcangle = 120,
            direction = { 0, -500 }, source_tex = "textures/default_empty.tex", source_size = { 32, 32 }, source_offset = { -40, 0 } } } } }
        item{ type = "lamp", at = { 640, 600 } })");
    const Picture picture = scene.Draw();
    EXPECT_GT(picture.At(560, 400).r, 150);
    EXPECT_PIXEL(picture, 760, 400, kBluePixel);
    EXPECT_PIXEL(picture, 640, 80, kWhitePixel);
}

TEST(Lighting, PalettesShadeItemsAndCanBeOverridden)
{
    TestScene scene(kNight + R"(
        palette{ name = "items", dark = { white = "#00ff00" } }
        palette{ name = "grey", dark = { saturation = 0, white = "#808080" } }
        static_light{ rect = { 640, 0, 640, 768 }, falloff = 0, feather = 0 }
        block{ name = "box", colour = "#fff" }
        item{ type = "box", name = "box", at = { 640, 360 } })");
    scene.Packet().lights.staticLuminance = 1.0f;
    EXPECT_PIXEL(scene.Draw(), 620, 360, kGreenPixel);
    EXPECT_PIXEL(scene.Draw(), 660, 360, kWhitePixel);

    scene.Simulation().State().paletteOverride = "grey"_hash;
    scene.Item("box").State().paletteOverride = "blacken_palette_category"_hash;
    scene.Step();
    const Picture picture = scene.Draw();
    EXPECT_PIXEL(picture, 620, 360, kBlackPixel);
    EXPECT_PIXEL(picture, 100, 360, {128, 128, 128});
}

TEST(Lighting, VisionConesAndShaftsLieBetweenTheTwoForegrounds)
{
    TestScene scene(kOneScreen + R"(
        layer{ depth = 1, { sky = "#00f" } }
        layer{ depth = 2, parallax = -1, { rect = { 0, 0, 1400, 300 }, fill = "#0f0" } })");
    Sim::sLightCone cone = Sim::MakeLightCone({400.0f, 0.0f}, {100.0f, 320.0f}, 0.5f);
    cone.colour = {255, 0, 0, 255};
    Replay::sReplayPacket& packet = scene.Packet();
    Sim::BuildLightFan(cone, 4, packet.visionCones);
    cone.apex.x = 700.0f;
    Sim::BuildLightFan(cone, 4, packet.lights.decorativeVertices);
    packet.lights.decorativeLights = {{cHashedString{0xADCD6FE9}, 0, 0, 6}, {"no_such_image"_hash, 0, 6, 6}};

    const Picture picture = scene.Draw(3);
    EXPECT_PIXEL(picture, 400, 350, {255, 0, 255});
    EXPECT_PIXEL(picture, 400, 450, kGreenPixel);
    EXPECT_PIXEL(picture, 1000, 350, kRedPixel) << "a shaft without its image takes the last one's";
    EXPECT_EQ(scene.Files().Log().Count("missing image"), 1);
}

const std::string kWatched = kOneScreen + R"(
    layer{ depth = -3, { sky = "#f00" } }
    block{ name = "eye", colour = "#f00", fogofwar = { revealradius = 200, needslos = false } }
    block{ name = "guard", colour = "#fff", fogofwar = { shadowduration = 2, shadowcolour = { 0, 0, 255, 255 } } }
    item{ type = "eye", name = "eye", at = { 640, 360 } })";
constexpr Colour32 kGreyOfRed{76, 76, 76};

TEST(FogOfWar, WhatIsNotSeenIsGreyFromTheFirstFrameAndLiftsSmoothly)
{
    TestScene scene(kWatched, {.fog = true});
    EXPECT_EQ(scene.Packet().fogShapes.size(), 36u);
    for (const int frames : {1, 60})
    {
        const Picture picture = scene.Draw(frames);
        EXPECT_PIXEL(picture, 640, 360, kRedPixel);
        EXPECT_PIXEL(picture, 640, 230, kRedPixel);
        EXPECT_PIXEL(picture, 0, 0, kGreyOfRed);
        EXPECT_PIXEL(picture, 1279, 719, kGreyOfRed);
    }

    scene.Item("eye").GetPhysics()->SetPosition({200.0f, 560.0f}, false);
    scene.Step();
    EXPECT_NEAR(scene.Draw().At(640, 360).r, (255 + 76) / 2.0f, 4);
    const Picture moved = scene.Draw(12);
    EXPECT_PIXEL(moved, 300, 200, kRedPixel);
    EXPECT_PIXEL(moved, 300, 520, kGreyOfRed);

    scene.Packet().fogEnabled = false;
    EXPECT_PIXEL(scene.Draw(12), 1279, 719, kRedPixel);
}

TEST(FogOfWar, AnItemThatLeavesSightLeavesAFrozenFadingShadow)
{
    TestScene scene(kWatched + "item{ type = 'guard', name = 'guard', at = { 720, 360 } }", {.fog = true});
    const auto shadow = [&]() -> const Replay::sShadowRenderPacket* {
        return scene.Packet().Layer(Sim::DrawLayer::Middle).back()->As<Replay::sShadowRenderPacket>();
    };
    scene.Step();
    scene.Item("guard").GetPhysics()->SetPosition({1000.0f, 360.0f}, false);
    scene.Step();
    scene.Item("guard").GetPhysics()->SetPosition({1200.0f, 360.0f}, false);
    scene.Step(89);
    ASSERT_TRUE(shadow());
    EXPECT_EQ(shadow()->pose.transform.GetTranslation().x, 1000.0f);
    EXPECT_NEAR(shadow()->colour.multiply.a, 0.5f, 0.02f);
    const Picture picture = scene.Draw();
    EXPECT_EQ(picture.Mismatch(1000, 360, {38, 38, 165}, 4), "");
    EXPECT_PIXEL(picture, 1200, 360, kGreyOfRed);

    scene.Step(32);
    EXPECT_FALSE(shadow());
}

} // namespace
