#include "contentbuild/core/BuildJob.h"
#include "contentbuild/core/ContentError.h"
#include "contentbuild/level/LevelCompiler.h"
#include "presentation/scene/SceneChecks.h"
#include "rendering/device/Graphics.h"
#include "sim/core/GameItem.h"
#include "sim/core/LevelData.h"
#include "sim/core/LevelScenery.h"
#include "sim/core/Simulation.h"
#include "sim/output/CameraEvents.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace
{

TEST(Layers, ItemListsLieBetweenThemAndAnUndrawnLayerChangesNothing)
{
    const std::string level = kOneScreen + R"(
        layer{ depth = -3, { sky = "#f00" } }
        layer{ depth = 0, { rect = { -50, -50, 690, 900 }, fill = "#0f0" } }
        block{ name = "box", colour = "#00f" }
        item{ type = "box", name = "box", at = { 640, 360 }, layer = 0 })";
    Picture behind;
    {
        TestScene scene(level);
        behind = scene.Draw();
        EXPECT_PIXEL(behind, 0, 0, kGreenPixel);
        EXPECT_PIXEL(behind, 639, 360, kGreenPixel);
        EXPECT_PIXEL(behind, 640, 360, kBluePixel);
        EXPECT_PIXEL(behind, 1279, 719, kRedPixel);

        scene.Item("box").State().layer = Sim::DrawLayer::Middle;
        scene.Step();
        EXPECT_PIXEL(scene.Draw(), 620, 360, kBluePixel);
    }
    TestScene scene(level + R"(layer{ depth = 2, parallax = 100, { sky = "#fff" } })");
    EXPECT_TRUE(scene.Draw() == behind);
}

TEST(Layers, TheForegroundCoversTheMiddleItemsButNotTheFrontOnes)
{
    TestScene scene(kOneScreen + R"(
        layer{ depth = 1, { rect = { 0, 0, 640, 768 }, fill = "#0f0" } }
        layer{ depth = 2, parallax = -0.0000001, { rect = { 0, 0, 1280, 100 }, fill = "#f00", opacity = 0.5 } }
        block{ name = "box", colour = "#00f" }
        item{ type = "box", at = { 640, 500 }, layer = 1 }
        item{ type = "box", at = { 640, 300 }, layer = 2 })");
    const Picture picture = scene.Draw();
    EXPECT_PIXEL(picture, 620, 220, kGreenPixel);
    EXPECT_PIXEL(picture, 660, 220, kBluePixel);
    EXPECT_PIXEL(picture, 620, 420, kBluePixel);
    EXPECT_PIXEL(picture, 1000, 700, {128, 0, 0}) << "a layer that both foreground passes could take is drawn once";
}

TEST(Layers, ParallaxShrinksALayerAndSlowsIt)
{
    TestScene scene(R"(
        level{ max = { 3840, 2112 } }
        layer{ depth = -3, parallax = 640, size = { 5120, 2832 }, { rect = { 2272, 1212, 16, 16 }, fill = "#f00" } })",
                    {.camera = {1640.0f, 860.0f}});
    const auto expectMarkAt = [&](int x, int y) {
        const Picture picture = scene.Draw();
        EXPECT_PIXEL(picture, x - 3, y - 3, kRedPixel);
        EXPECT_PIXEL(picture, x + 3, y + 3, kRedPixel);
        EXPECT_PIXEL(picture, x - 5, y, kBlackPixel);
        EXPECT_PIXEL(picture, x, y + 5, kBlackPixel);
    };
    expectMarkAt(640, 360);
    scene.Packet().cameraRect.origin.x += 128.0f;
    expectMarkAt(576, 360);
    scene.Packet().scenery.originOffset = {-128.0f, 100.0f};
    expectMarkAt(512, 310);
}

TEST(Layers, TilesMeetWithoutSeamsAndKeepEdgesSharp)
{
    TestScene scene(kOneScreen + R"(
        solid{ rect = { 0, 0, 500.5, 300 } }
        solid{ rect = { 500.5, 0, 800, 300 } }
        solid{ rect = { 100, 400, 100, 100 }, tags = "transparent" }
        layer{ depth = -9, speed = 0, resolution = 0.25, { sky = "#f00" } }
        layer{ depth = 0, { solids = true, except = "transparent", fill = "#00f", rim = "#0f0", rim_width = 8 } })");
    const Picture picture = scene.Draw();
    for (int x = 0; x < picture.width; ++x)
        for (const auto& [y, colour] : {std::pair{270, kRedPixel},
                                        {419, kRedPixel},
                                        {420, kGreenPixel},
                                        {427, kGreenPixel},
                                        {428, kBluePixel},
                                        {504, kBluePixel}})
            ASSERT_EQ(picture.Mismatch(x, y, colour, 2), "");

    scene.Packet().cameraRect = {{13.3f, 7.7f}, {1280.0f / 1.37f, 720.0f / 1.37f}};
    const Picture zoomed = scene.Draw();
    for (int y = 340; y < zoomed.height; ++y)
        for (int x = 0; x < zoomed.width; ++x)
            ASSERT_EQ(zoomed.At(x, y).b, 255) << x << ", " << y;
}

TEST(Layers, EachKindBlendsInItsOwnWay)
{
    const std::pair<const char*, Colour32> kinds[] = {
        {"alpha", {160, 32, 32}},   {"premultiplied", {160, 32, 32}}, {"add", {193, 66, 66}},
        {"multiply", {66, 33, 33}}, {"overlay", {99, 33, 33}},
    };
    std::string level = kOneScreen + R"(layer{ depth = -9, { sky = "#424242" } })";
    for (std::size_t index = 0; index < std::size(kinds); ++index)
        level += "layer{ depth = " + std::to_string(int(index) - 8) + ", blend = '" + kinds[index].first +
                 "', { rect = { " + std::to_string(index * 200) + ", 0, 160, 768 }, fill = '#f00', opacity = 0.5 } }";

    TestScene scene(level);
    const Picture picture = scene.Draw();
    for (std::size_t index = 0; index < std::size(kinds); ++index)
    {
        EXPECT_EQ(picture.Mismatch(int(index) * 200 + 80, 300, kinds[index].second, 3), "") << kinds[index].first;
        EXPECT_EQ(picture.Mismatch(int(index) * 200 + 170, 300, {66, 66, 66}, 3), "") << kinds[index].first;
    }
}

TEST(Layers, ARegionUnderTheViewsCentreTintsItsLayerAndTheFadeCoversAll)
{
    const auto level = [](int right) {
        return kOneScreen + "layer{ depth = -3, { sky = '#fff' } } tint_region{ layer = -3, rect = { 0, 0, " +
               std::to_string(right) + ", 700 }, tint = { g = 0.5, b = 0 } }";
    };
    EXPECT_PIXEL(TestScene(level(641)).Draw(), 100, 100, {255, 128, 0});

    TestScene scene(level(640));
    EXPECT_PIXEL(scene.Draw(), 100, 100, kWhitePixel);
    scene.Packet().fadeColour = {0, 0, 0, 128};
    const Picture faded = scene.Draw();
    EXPECT_PIXEL(faded, 0, 0, {127, 127, 127});
    EXPECT_PIXEL(faded, 1279, 719, {127, 127, 127});
}

TEST(Layers, ATranslucentTintLetsWhatIsBehindShowThrough)
{
    TestScene scene(kOneScreen + R"(
        layer{ depth = -4, { sky = "#f00" } }
        layer{ depth = -3, tint = { 1, 1, 1, 0.5 }, { sky = "#00f" } }
        tint_region{ items = "middle", rect = { 0, 0, 1280, 768 }, tint = "#00ff00" }
        block{ name = "box", colour = "#fff" }
        item{ type = "box", at = { 640, 360 } })");
    const Picture picture = scene.Draw();
    EXPECT_PIXEL(picture, 100, 100, {127, 0, 128});
    EXPECT_PIXEL(picture, 640, 360, kGreenPixel);
}

TEST(Layers, AGeneratedLayerDrawsAllOfItsManyCellsAndScrolls)
{
    TestScene scene(kOneScreen + R"(
        layer{ depth = -3, cell = { 64, 64 }, tiling = "both", tiles = {
            { left = 1, right = 2, top = 1, bottom = 1, { sky = "#f00" } },
            { left = 2, right = 1, top = 2, bottom = 2, { sky = "#00f" } } } })");
    Sim::cLoopLayerEvent loop;
    loop.layerDepth = -3;
    loop.velocity = {60.0f, 0.0f};
    scene.Simulation().SendExternalEvent(loop);
    scene.Step(16);
    const Picture picture = scene.Draw();
    for (const int y : {0, 719})
        for (int cell = 1; cell <= 20; ++cell)
        {
            EXPECT_PIXEL(picture, cell * 64 - 18, y, cell % 2 ? kRedPixel : kBluePixel);
            EXPECT_PIXEL(picture, cell * 64 - 15, y, cell % 2 ? kBluePixel : kRedPixel);
        }
}

TEST(Layers, PicturesStandUprightAndRepeat)
{
    const std::filesystem::path folder = testing::TempDir() + "vantorel-art-" + std::to_string(getpid());
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "flag.svg") << R"(<?xml version="1.0"?>
        <svg xmlns="http://www.w3.org/2000/svg" width="8" height="8">
        <rect width="8" height="4" fill="#f00"/><rect y="4" width="8" height="4" fill="#00f"/></svg>)";
    Picture{1, 2, {kGreenPixel, kWhitePixel}}.SavePng(folder / "post.png");
    std::ofstream(folder / "test.level.lua") << kOneScreen << R"(layer{ depth = 0,
        { file = "flag.svg", at = { 100, 200 }, size = { 80, 80 }, every = 400 },
        { file = "post.png", at = { 100, 400 }, size = { 80, 80 } } })";
    ContentBuild::cBuildJob job(folder, "test.level.lua", ".level.lua");
    ContentBuild::CompileLevel(job);
    std::filesystem::remove_all(folder);

    const auto install = [&](TestFiles& files) {
        for (const auto& [path, bytes] : job.Outputs())
            files.Write(path.starts_with("test/level.vlev") || path.starts_with("test/vertex") ? "levels/" + path
                                                                                               : path,
                        bytes);
    };
    const Picture picture = TestScene(kOneScreen, {.prepareFiles = install}).Draw();
    EXPECT_PIXEL(picture, 940, 460, kRedPixel);
    EXPECT_PIXEL(picture, 940, 500, kBluePixel);
    EXPECT_GT(picture.At(140, 300).r, picture.At(140, 260).r + 100);
}

TEST(Layers, AWideLevelCostsNoMoreDrawCallsAndStoresLikeTilesOnce)
{
    const auto measure = [](int width) {
        TestScene scene("level{ max = { " + std::to_string(width) + ", 768 } } layer{ depth = 0, { sky = '#f00' } }");
        scene.Draw(2);
        EXPECT_EQ(scene.Packet().level->scenery->bins.size(), 1u);
        return FGraphics::GetDrawCallCount();
    };
    EXPECT_EQ(measure(2560), measure(10240));
}

TEST(Layers, MistakesInTheSourceAreNamed)
{
    const std::pair<const char*, const char*> mistakes[] = {
        {"layer{ depth = 1 } layer{ depth = 1 }", "another layer has this depth"},
        {"layer{ depth = 1, palette = 'dusk' }", "no such palette"},
        {"layer{ depth = 1, { fill = 'red' } }", "nothing to draw"},
        {"layer{ depth = 1, { svg = '<rect' } }", "bad SVG"},
        {"layer{ depth = 1, resolution = 0 }", "no area"},
        {"layer{ depth = 1, cell = { 0, 64 }, tiles = { {} } }", "no area"},
        {"layer{ depth = 1, tint = 'red' }", "#rrggbb"},
        {"tint_region{ rect = { 0, 0, 9, 9 }, tint = '#ffffff' }", "either layer or items"},
    };
    for (const auto& [source, complaint] : mistakes)
        try
        {
            TestLevelFiles files(kOneScreen + source);
            ADD_FAILURE() << source;
        }
        catch (const ContentBuild::cContentError& error)
        {
            EXPECT_NE(std::string(error.what()).find(complaint), std::string::npos) << error.what();
        }
}

} // namespace
