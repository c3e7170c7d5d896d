#include "screens/frontend/map/MapStage.h"

#include "rendering/device/Batches.h"
#include "rendering/device/Graphics.h"
#include "rendering/device/Matrices.h"
#include "rendering/device/RenderState.h"
#include "sim/core/LevelMap.h"
#include "sim/core/Simulation.h"
#include "sim/scripting/ExplorationManager.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{

constexpr float kCell = Sim::ExplorationManager::kCellSize;
constexpr float kPlaneAspect = 1280.0f / 720.0f;
/// A cell of the foundry's grid away from its edges, and where it lies on the screen below: the view is centred on
/// it, and a cell is 218 pixels square.
constexpr int kLoneColumn = 5;
constexpr int kLoneRow = 1;
constexpr Vect2 kLoneCentre{(kLoneColumn + 0.5f) * kCell, (kLoneRow + 0.5f) * kCell};
constexpr float kZoom = 1.0f / 3000.0f;
constexpr int kCellPixels = 218;

class MapRendererTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { stage = new MapStage; }
    static void TearDownTestSuite() { delete std::exchange(stage, nullptr); }

    void SetUp() override { look = MapStage::ShippedLook(); }

    static const Sim::ExplorationManager& Exploration() { return *stage->game.Simulation().GetExplorationManager(); }
    /// Only the lone cell is explored.
    static void ExploreLoneCell()
    {
        std::vector<std::uint8_t> cells(std::size_t(Exploration().GetGridWidth() * Exploration().GetGridHeight()));
        cells[std::size_t(kLoneRow) * Exploration().GetGridWidth() + std::size_t(kLoneColumn)] = 1;
        stage->SetExplored(cells);
    }

    /// Over the whole screen, centred on the lone cell.
    MapRenderer MakeRenderer(const Sim::LevelMap* map, bool withFog = true) const
    {
        MapRenderer renderer(look, MapStage::ShippedTextures());
        renderer.SetLevel(map, withFog ? &Exploration() : nullptr);
        renderer.SetScreenArea({0.5f, 0.5f}, {1.0f, 1.0f});
        renderer.SetAspect(kPlaneAspect);
        renderer.SetZoom(kZoom);
        renderer.SetViewCentre(kLoneCentre);
        renderer.SetRegionColour({1.0f, 1.0f, 0.0f, 0.3f});
        return renderer;
    }

    /// The pixel of a cell's centre, `dx` and `dy` cells from the lone one (y up), moved by `nudge` pixels.
    static Colour32 CellPixel(const Picture& picture, int dx, int dy, Vect2 nudge = {})
    {
        return picture.At(640 + dx * kCellPixels + int(nudge.x), 360 - dy * kCellPixels - int(nudge.y));
    }

    UI::sMapUIConfig look;
    static MapStage* stage;
};

MapStage* MapRendererTest::stage = nullptr;

/// What the interface configuration reads of the shipped "map" table, each of its pictures loaded.
TEST_F(MapRendererTest, TheShippedLookIsReadWithAllItsPictures)
{
    EXPECT_EQ(look.backgroundTileSize, 1024u);
    EXPECT_EQ(look.backgroundBorderWidth, 256u);
    EXPECT_EQ(look.backgroundUvScale, 1024.0f);
    EXPECT_EQ(look.zoomDefault, look.zoomMin) << "the map opens as far out as it goes";
    EXPECT_EQ(look.tovakMarkerOffset, (Vect2{0, 60}));
    EXPECT_EQ(look.objectiveMarkerColour, (Colour32{255, 214, 64, 255}));
    ASSERT_EQ(look.background3x3.size(), MapRenderer::kBackgroundPieces);
    ASSERT_EQ(look.strokes.size(), 3u);
    EXPECT_EQ(look.strokes.at(512).size(), 2u) << "two images of one length, in the file's order";
    EXPECT_EQ(look.strokes.at(512)[0], cHashedString("textures/ui/map/stroke_medium_a.tex"));
    EXPECT_EQ(look.splats.size(), 2u);
    std::vector<cHashedString> pictures{look.fill.hash, look.markerArrow.hash, look.markerBackground.hash,
                                        look.objectiveMarker.hash, look.tovakMarker.hash};
    for (const auto& list : {look.background3x3, look.splats})
        for (const UI::sConfigPicture& picture : list)
            pictures.push_back(picture.hash);
    for (const auto& [length, images] : look.strokes)
        pictures.insert(pictures.end(), images.begin(), images.end());
    for (const cHashedString picture : pictures)
        EXPECT_NE(MapStage::ShippedTextures().Find(picture), nullptr) << picture.value;
}

TEST_F(MapRendererTest, TheLevelIsPaddedToWholeBackgroundTiles)
{
    const struct
    {
        std::uint32_t tile;
        float width;
        float padded;
    } cases[] = {{1024, 5000, 5120}, {1024, 5120, 5120}, {1024, 5121, 6144}, {0, 5000, 5000}};
    for (const auto& c : cases)
    {
        look.backgroundTileSize = c.tile;
        const Sim::LevelMap map = FilledMap({c.width, 700.0f});
        const MapRenderer renderer = MakeRenderer(&map);
        EXPECT_EQ(renderer.GetPaddedLevelSize().x, c.padded) << c.width << " in tiles of " << c.tile;
        EXPECT_EQ(renderer.GetPaddedLevelSize().y, c.tile ? 1024.0f : 700.0f);
    }
}

/// The cover in plain white, alone: its alpha shows as grey over black.
TEST_F(MapRendererTest, ALoneExploredCellHasASoftHaloOfTouchingCorners)
{
    ExploreLoneCell();
    look.background3x3.clear();
    const Sim::LevelMap map = FilledMap({11600, 2100});
    MapRenderer renderer = MakeRenderer(&map);
    const Picture picture = DrawPasses([&] { renderer.DrawFog(); });

    EXPECT_EQ(picture.Mismatch(640, 360, {0, 0, 0}), "") << "nothing covers the explored cell";
    EXPECT_EQ(CellPixel(picture, 3, 0).r, 255) << "a far cell is covered, hard-edged";
    const float reach = float(kCellPixels) / 2.0f + 8.0f;
    for (const int dx : {-1, 1})
        for (const int dy : {-1, 1})
        {
            const Vect2 corner{float(dx) * reach, float(dy) * reach};
            for (const Vect2 into : {Vect2{corner.x, corner.y}, Vect2{corner.x, 0.0f}, Vect2{0.0f, corner.y}})
            {
                const Vect2 near{into.x == 0.0f ? corner.x - float(dx) * 16.0f : into.x,
                                 into.y == 0.0f ? corner.y - float(dy) * 16.0f : into.y};
                EXPECT_LT(CellPixel(picture, 0, 0, near).r, 40) << "by the corner " << dx << ", " << dy;
            }
        }
    EXPECT_GT(CellPixel(picture, 1, 0, {float(kCellPixels) / 2.0f - 8.0f, 0.0f}).r, 200) << "the far side stays hard";
}

/// Under the cover lie the fills, so only an opaque cover shows the background's picture there.
TEST_F(MapRendererTest, ReadBackTheExploredCellShowsTheFillAndAFarCellTheCover)
{
    ExploreLoneCell();
    const Sim::LevelMap map = FilledMap({11600, 2100});
    MapRenderer renderer = MakeRenderer(&map);
    const Picture covered = DrawPasses([&] {
        renderer.DrawBackground();
        renderer.DrawGeometry();
        renderer.DrawFog();
    });
    const Picture filled = DrawPasses([&] {
        renderer.DrawBackground();
        renderer.DrawGeometry();
    });
    const Picture background = DrawPasses([&] { renderer.DrawBackground(); });

    const Colour32 fill = CellPixel(filled, 0, 0);
    EXPECT_EQ(covered.Mismatch(640, 360, fill, 2), "") << "the explored cell shows the fill";
    EXPECT_NE(fill, CellPixel(background, 0, 0));
    EXPECT_EQ(covered.Mismatch(640 - 3 * kCellPixels, 360, CellPixel(background, -3, 0), 2), "")
        << "a far cell shows the background's centre";
}

TEST_F(MapRendererTest, AFullyExploredViewDrawsNoCover)
{
    stage->SetExplored(
        std::vector<std::uint8_t>(std::size_t(Exploration().GetGridWidth() * Exploration().GetGridHeight()), 1));
    const Sim::LevelMap map = FilledMap({11600, 2100});
    MapRenderer renderer = MakeRenderer(&map);
    // The cover's walk reaches a cell past the view: this one stays inside the grid, which ends below the level's top.
    renderer.SetZoom(1.0f / 1000.0f);
    renderer.SetViewCentre({kLoneCentre.x, 1000.0f});
    std::uint32_t drawCalls = 99;
    DrawPasses([&] { renderer.DrawFog(); }, &drawCalls);
    EXPECT_EQ(drawCalls, 0u);

    ExploreLoneCell();
    DrawPasses([&] { renderer.DrawFog(); }, &drawCalls);
    EXPECT_EQ(drawCalls, 1u) << "a view's cells make one batch";
}

/// Segments along the lone cell's middle row, each of a length near one of the shipped strokes'.
std::vector<Sim::MapSeg> Outline()
{
    const Vect2 at = kLoneCentre;
    return {{at, at + Vect2{130, 0}, 0},
            {at, at + Vect2{500, 0}, 1},
            {at, at + Vect2{0, 520}, 2},
            {at - Vect2{900, 0}, at + Vect2{1100, 0}, 3}};
}

TEST_F(MapRendererTest, TheFillsTakeOneDrawAndTheStrokesOnePerImage)
{
    const Sim::LevelMap map = FilledMap({11600, 2100}, Outline());
    MapRenderer renderer = MakeRenderer(&map);
    std::uint32_t drawCalls = 0;
    DrawPasses([&] { renderer.DrawGeometry(); }, &drawCalls);
    EXPECT_EQ(drawCalls, 1u + 4u) << "short, both middling ones, long";

    look.strokes.clear();
    MapRenderer bare = MakeRenderer(&map);
    DrawPasses([&] { bare.DrawGeometry(); }, &drawCalls);
    EXPECT_EQ(drawCalls, 1u) << "no stroke images, no strokes";
}

/// Two images of one length, on two segments that lie on each other: the later drawn shows.
TEST_F(MapRendererTest, StrokeImagesAreDrawnInAscendingHashOrder)
{
    const UI::sConfigPicture light = look.fill;
    const UI::sConfigPicture dark = look.background3x3.at(MapRenderer::kBackgroundCentre);
    const cHashedString later = std::max(light.hash, dark.hash);
    const Vect2 at = kLoneCentre;
    const Sim::LevelMap map = FilledMap({11600, 2100}, {{at, at + Vect2{500, 0}, 0}, {at, at + Vect2{500, 0}, 1}});
    const auto strokeCentre = [&](std::vector<cHashedString> images) {
        look.strokes = {{512, std::move(images)}};
        MapRenderer renderer = MakeRenderer(&map, false);
        const Picture picture = DrawPasses([&] { renderer.DrawGeometry(); });
        return picture.At(640 + 80, 360);
    };
    EXPECT_EQ(strokeCentre({light.hash, dark.hash}), strokeCentre({later}));
    EXPECT_EQ(strokeCentre({dark.hash, light.hash}), strokeCentre({later})) << "whatever the file's order";
    EXPECT_NE(strokeCentre({light.hash}), strokeCentre({dark.hash}));
}

/// |200² + 100² - 100²| equals |200² + 100² - 300²|.
TEST_F(MapRendererTest, OfTwoStrokeLengthsAsNearTheShorterIsTaken)
{
    const UI::sConfigPicture shorter = look.fill;
    const UI::sConfigPicture longer = look.background3x3.at(MapRenderer::kBackgroundCentre);
    const Vect2 at = kLoneCentre;
    const Sim::LevelMap map = FilledMap({11600, 2100}, {{at, at + Vect2{200, 100}, 0}});
    const auto strokeCentre = [&](std::map<std::uint32_t, std::vector<cHashedString>> strokes) {
        look.strokes = std::move(strokes);
        MapRenderer renderer = MakeRenderer(&map, false);
        const Picture picture = DrawPasses([&] { renderer.DrawGeometry(); });
        return picture.At(640 + 34, 360 - 30);
    };
    EXPECT_EQ(strokeCentre({{100, {shorter.hash}}, {300, {longer.hash}}}), strokeCentre({{100, {shorter.hash}}}));
}

/// With the interface configuration's map table empty, every picture is the white texture.
TEST_F(MapRendererTest, AMapLookWithoutItsKeysDrawsInWhite)
{
    ExploreLoneCell();
    look = {};
    const Sim::LevelMap map = FilledMap({11600, 2100}, Outline());
    MapRenderer renderer = MakeRenderer(&map);
    const Picture picture = DrawPasses([&] {
        renderer.DrawBackground();
        renderer.DrawGeometry();
        renderer.DrawFog();
        renderer.PlaceSplats();
        renderer.DrawSplats();
    });
    EXPECT_EQ(picture.Mismatch(640, 360, {255, 255, 255}), "");
    EXPECT_EQ(CellPixel(picture, 3, 0), (Colour32{255, 255, 255, 255}));
    EXPECT_TRUE(renderer.GetSplats().empty()) << "no splat pictures, no splats";
}

} // namespace
