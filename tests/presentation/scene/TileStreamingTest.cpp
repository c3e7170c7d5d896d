#include "contentbuild/level/scenery/SceneryWriters.h"
#include "contentbuild/textures/TextureWriter.h"
#include "presentation/scene/LayerCulling.h"
#include "presentation/scene/SceneChecks.h"
#include "presentation/scene/TileBinManager.h"
#include "presentation/view/LayerTilerSet.h"
#include "presentation/view/LayerTransform.h"
#include "rendering/device/Display.h"
#include "rendering/device/Drawing.h"
#include "rendering/device/Graphics.h"
#include "rendering/device/RenderState.h"
#include "rendering/device/Textures.h"
#include "sim/core/LevelScenery.h"
#include "support/Corruption.h"
#include "util/BinaryReader.h"
#include "util/FileSystem.h"
#include "util/ThreadManager.h"

#include <filesystem>

namespace
{

const std::string kRedLevel = kOneScreen + "layer{ depth = 0, { sky = '#f00' } }";
constexpr const char* kOnlyTile = "levels/test/tiles/1.tex";

/// The worker takes its jobs in order, so this one ends after every tile that has been asked for.
void WaitForTheWorker()
{
    struct sLastJob : JobInterface
    {
        sLastJob() : JobInterface(JobQueue::Loading, -1) {}
        JobResult Run() override { return JobResult::Ok; }
        const char* Name() const override { return "LastJob"; }
    } job;
    ThreadManager::Instance().PushJob(job);
    ThreadManager::Instance().WaitForJob(job);
}

Colour32 NextFrame(TestScene& scene)
{
    WaitForTheWorker();
    scene.Render();
    Colour32 pixel = Picture::OfBackBuffer().At(640, 360);
    pixel.a = 0;
    return pixel;
}

void ResetDevice()
{
    // A copy, since the first change rewrites the device's own settings.
    const FGraphics::sDisplaySettings settings = // NOLINT(performance-unnecessary-copy-initialization)
        FGraphics::GetDisplaySettings();
    ASSERT_TRUE(FGraphics::ChangeDisplayMode(settings.aspect, settings.adapter, {1024, 576}, false));
    ASSERT_TRUE(FGraphics::ChangeDisplayMode(settings.aspect, settings.adapter, settings.mode, false));
}

std::vector<std::uint8_t> BytesOf(const char* path)
{
    const Util::FileData file = Util::LoadFile(path);
    return {file.Bytes().begin(), file.Bytes().end()};
}

TEST(TileStreaming, ATileIsAPlaceholderUntilItsJobIsCollectedWhateverHappensToTheDevice)
{
    TestScene scene(kRedLevel);
    EXPECT_EQ(NextFrame(scene), kWhitePixel);
    ResetDevice();
    EXPECT_EQ(NextFrame(scene), kWhitePixel);
    EXPECT_EQ(NextFrame(scene), kRedPixel);
    ResetDevice();
    EXPECT_EQ(NextFrame(scene), kWhitePixel);
    EXPECT_EQ(NextFrame(scene), kRedPixel);
}

TEST(TileStreaming, ABadTileStaysAPlaceholderIsReportedOnceAndLoadsWhenMended)
{
    TestScene scene(kRedLevel);
    const std::vector<std::uint8_t> good = BytesOf(kOnlyTile);
    for (const std::size_t size : {std::size_t{0}, std::size_t{100}, good.size() - 1})
    {
        scene.Files().Files().Write(kOnlyTile, std::span(good).first(size));
        EXPECT_EQ(NextFrame(scene), kWhitePixel);
        EXPECT_EQ(NextFrame(scene), kWhitePixel);
        WaitForTheWorker();
    }
    EXPECT_EQ(scene.Files().Log().Count(kOnlyTile), 1);

    // No header is read, so any file that is long enough is a tile.
    std::vector<std::uint8_t> damaged = good;
    std::fill_n(damaged.begin(), 18, 0xFF);
    scene.Files().Files().Write(kOnlyTile, damaged);
    NextFrame(scene);
    EXPECT_EQ(NextFrame(scene), kRedPixel);
}

TEST(TileStreaming, TilesAreReadBeforeTheCameraReachesThem)
{
    TestScene scene(R"(
        level{ max = { 6400, 768 } }
        layer{ depth = 0, { rect = { 1600, -50, 300, 900 }, fill = "#f00" }, { rect = { 2300, -50, 300, 900 }, fill = "#00f" } })");
    const auto jumpTo = [&](float centre) {
        NextFrame(scene);
        NextFrame(scene);
        scene.Packet().cameraRect.origin.x = centre - 640.0f;
        const Colour32 pixel = NextFrame(scene);
        scene.Packet().cameraRect.origin.x = 0.0f;
        return pixel;
    };
    scene.Packet().sceneRect.origin.x = 10.0f;
    EXPECT_EQ(jumpTo(2310.0f), kBluePixel);
    scene.Renderer().ForgetLevel();
    scene.Packet().sceneRect.origin.x = 0.0f;
    EXPECT_EQ(jumpTo(2310.0f), kWhitePixel) << "a camera at rest reads less far";
}

TEST(TileStreaming, AFullPoolGivesUpOnlyTilesThatAreNoLongerDrawn)
{
    using FGraphics::TileBinManager;
    TestScene scene(kRedLevel);
    TileBinManager bins;
    const auto isLoaded = [&](std::int32_t layer, const Sim::sTileBin& bin) {
        bins.BindTile(layer, bin, 0);
        return FGraphics::GetTextureStage(0) != FGraphics::GetBuiltInTexture();
    };
    std::vector<Sim::sTileBin> all;
    for (std::uint32_t id = 1; id <= TileBinManager::kPoolSize; ++id)
        all.push_back({kOnlyTile, id, int(id % 50) - 25, int(id / 50)});
    const auto drawAll = [&] {
        return std::ranges::count_if(all, [&](const Sim::sTileBin& bin) { return isLoaded(0, bin); });
    };
    for (std::size_t loaded = 0; loaded < all.size(); loaded += TileBinManager::kMaxPendingJobs)
    {
        EXPECT_EQ(drawAll(), std::ptrdiff_t(loaded));
        bins.FinishLoading();
    }

    // It has the id of the tile whose texture it will get, which must not pass for its own.
    const Sim::sTileBin newcomer{kOnlyTile, 1, 0, 0};
    drawAll();
    EXPECT_FALSE(isLoaded(1, newcomer));
    bins.FinishLoading();
    EXPECT_FALSE(isLoaded(1, newcomer));
    bins.Update();
    EXPECT_FALSE(isLoaded(1, newcomer));
    EXPECT_FALSE(isLoaded(1, newcomer));
    bins.FinishLoading();
    EXPECT_TRUE(isLoaded(1, newcomer));
    EXPECT_TRUE(isLoaded(0, all[1]));
    EXPECT_FALSE(isLoaded(0, all[0]));
}

TEST(TileStreaming, APictureThatTwoLayersShareIsReadForOneOfThemAtATime)
{
    TestScene scene(kRedLevel);
    FGraphics::TileBinManager bins;
    const auto isLoaded = [&](std::int32_t layer, const Sim::sTileBin& bin) {
        bins.BindTile(layer, bin, 0);
        return FGraphics::GetTextureStage(0) != FGraphics::GetBuiltInTexture();
    };
    const Sim::sTileBin shared{kOnlyTile, 1, 0, 0};
    EXPECT_FALSE(isLoaded(0, shared));
    EXPECT_FALSE(isLoaded(1, shared));
    bins.FinishLoading();
    EXPECT_TRUE(isLoaded(0, shared));
    EXPECT_FALSE(isLoaded(1, shared)) << "it was not asked for while the first was read";
    bins.FinishLoading();
    EXPECT_TRUE(isLoaded(1, shared));
}

TEST(LevelVertices, RangesLieEndToEndAndDamageIsRefused)
{
    using Vertices = std::vector<Sim::sTileVertex>;
    const ContentBuild::sTileGeometry records[] = {{7, Vertices(6), {}}, {9, Vertices(3), Vertices(3)}};
    Sim::sLevelVertices vertices;
    const auto load = [&](std::span<const std::uint8_t> bytes) {
        BinaryReader reader(bytes);
        const bool loaded = vertices.Read(reader);
        for (const auto& [key, range] : vertices.ranges)
            EXPECT_LE(range.prepass.first + range.prepass.count, vertices.vertices.size());
        return loaded;
    };
    ASSERT_TRUE(load(ContentBuild::WriteVertexFile(records)));
    EXPECT_EQ(vertices.FindRange(7).prepass, (Sim::sVertexRun{6, 0}));
    EXPECT_EQ(vertices.FindRange(9).main, (Sim::sVertexRun{6, 3}));
    EXPECT_EQ(vertices.FindRange(9).prepass, (Sim::sVertexRun{9, 3}));
    ExpectSurvivesCorruption(ContentBuild::WriteVertexFile(records), load);
}

TEST(LevelVertices, ALevelWithoutThemIsPlayedWithoutTiles)
{
    TestScene scene(kRedLevel,
                    {.prepareFiles = [](TestFiles& files) { files.Write("levels/test/vertex_buffers", "VB"); }});
    EXPECT_PIXEL(scene.Draw(), 640, 360, kBlackPixel);
    EXPECT_EQ(scene.Files().Log().Count("vertex_buffers"), 1);
}

TEST(LevelScenery, DamageIsRefusedOrHarmless)
{
    TestLevelFiles files(R"(
        level{ max = { 256, 64 } }
        palette{ name = "dusk", lit = {} }
        layer{ depth = -3, palette = "dusk", { sky = "#f00" } }
        layer{ depth = -4, cell = { 100, 100 }, tiling = "both", tiles = { { { sky = "#00f" } }, {} } }
        tint_region{ layer = -3, { rect = { 0, 0, 9, 9 }, corners = { { r = 0 }, { r = 1 }, { r = 0 }, { r = 1 } } } }
        static_light{ points = { { 0, 0 }, { 9, 0 }, { 0, 9 } }, feather = 0 }
        fog_shape{ name = "cellar", points = { { 0, 0 }, { 9, 0 }, { 0, 9 } } })");
    ExpectSurvivesCorruption(BytesOf("levels/test/level.vlev"), [](std::span<const std::uint8_t> bytes) {
        Sim::sLevelScenery scenery;
        BinaryReader reader(bytes);
        if (!scenery.Read(reader))
            return false;

        Replay::sSceneryFrameData frame;
        cLayerTilerSet tilers(scenery.layers);
        tilers.SetLayerVelocity(-4, {1.0e4f, -1.0e4f}, 0.0f);
        tilers.Update(0.1f);
        tilers.FillPacket(frame);
        const Sim::sViewRect camera{{}, {1280.0f, 720.0f}};
        Rendering::cLayerCuller culler;
        for (const Sim::sLevelLayer& layer : scenery.layers)
            if (const auto transform = Rendering::LayerTransform(layer, {256.0f, 64.0f}, camera, 1.0f))
            {
                for (const auto& batch : culler.CullChunks(layer, frame, transform->ToLayer(camera.Bounds())))
                    EXPECT_LT(batch.tiles.front()->bin, scenery.bins.size());
            }

        std::vector<const PropertyRegion::Region*> regions;
        scenery.regions.QueryRegions({4.0f, 4.0f}, regions);
        for (const PropertyRegion::Region* region : regions)
            GetRegionValue(*region, {4.0f, 4.0f}, PropertyRegion::kLayerSelector);
        return true;
    });
}

} // namespace
