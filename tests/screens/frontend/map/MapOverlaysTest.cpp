#include "screens/frontend/map/MapStage.h"

#include "sim/core/LevelMap.h"
#include "sim/core/Simulation.h"
#include "sim/scripting/ExplorationManager.h"
#include "sim/scripting/ObjectiveManager.h"

#include <gtest/gtest.h>

namespace
{

constexpr float kPlaneAspect = 1280.0f / 720.0f;
constexpr Vect2 kLevel{11600, 2100};
constexpr Vect2 kAreaCentre{0.5f, 0.5f};
constexpr Vect2 kAreaSize{0.8f, 0.6f};

class MapOverlaysTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { stage = new MapStage; }
    static void TearDownTestSuite() { delete std::exchange(stage, nullptr); }

    void SetUp() override { look = MapStage::ShippedLook(); }

    /// As the map dialog shows it, without the cover.
    MapRenderer MakeRenderer(const Sim::LevelMap& map, Vect2 centre, float zoom = 1.0f / 2560.0f) const
    {
        MapRenderer renderer(look, MapStage::ShippedTextures());
        renderer.SetLevel(&map, nullptr);
        renderer.SetScreenArea(kAreaCentre, kAreaSize);
        renderer.SetAspect(kPlaneAspect);
        renderer.SetZoom(zoom);
        renderer.SetViewCentre(centre);
        renderer.SetRegionColour({1.0f, 1.0f, 0.0f, 0.3f});
        renderer.SetMarkerSize({look.markerSize, look.markerSize});
        return renderer;
    }

    static Sim::cObjectiveManager& Objectives() { return *stage->game.Simulation().GetObjectiveManager(); }
    static void Spawn(const char* name)
    {
        Sim::sObjective objective;
        objective.name = cHashedString(name);
        objective.active = true;
        objective.visible = true;
        Objectives().SpawnObjective(objective);
    }

    UI::sMapUIConfig look;
    static MapStage* stage;
};

MapStage* MapOverlaysTest::stage = nullptr;

Sim::MapSeg Segment(Vect2 from, Vect2 to, std::int32_t serial)
{
    return {from, to, serial};
}

TEST_F(MapOverlaysTest, OfTwoCloseSegmentsOnlyTheFirstVisitedGetsASplat)
{
    const float spacing = look.splatSpacing;
    const Sim::LevelMap map = FilledMap(kLevel, {Segment({1000, 1000}, {1200, 1000}, 0),
                                                 Segment({1100 + spacing - 1, 1100}, {1100 + spacing - 1, 900}, 1),
                                                 Segment({6000, 1000}, {6000, 1400}, 2)});
    std::vector<Vect2> visited;
    map.segmentIndex->VisitRect({{}, kLevel}, [&](const Sim::MapSeg& segment) {
        visited.push_back((segment.start + segment.end) * 0.5f);
        return true;
    });
    MapRenderer renderer = MakeRenderer(map, {3000, 1000});
    renderer.PlaceSplats();
    ASSERT_EQ(renderer.GetSplats().size(), 2u);
    const Vect2 first = visited[0].x < 5000 ? visited[0] : visited[1];
    const auto placed = std::ranges::find(renderer.GetSplats(), first, &MapSplat::position);
    EXPECT_NE(placed, renderer.GetSplats().end()) << "the one visited first";
    EXPECT_EQ(placed->size, look.splatSize);
}

TEST_F(MapOverlaysTest, ExploredMidpointsGetNoSplat)
{
    const Sim::LevelMap map =
        FilledMap(kLevel, {Segment({100, 100}, {300, 100}, 0), Segment({9000, 100}, {9000, 300}, 1)});
    std::vector<std::uint8_t> cells(std::size_t(22 * 4));
    cells[0] = 1;
    stage->SetExplored(cells);
    MapRenderer renderer = MakeRenderer(map, {3000, 1000});
    renderer.SetLevel(&map, stage->game.Simulation().GetExplorationManager());
    renderer.PlaceSplats();
    ASSERT_EQ(renderer.GetSplats().size(), 1u);
    EXPECT_EQ(renderer.GetSplats()[0].position, (Vect2{9000, 200}));
}

TEST_F(MapOverlaysTest, ASplatThatPokesOutOfTheLevelIsNeverDrawn)
{
    const float half = look.splatSize / 2;
    const struct
    {
        float x;
        std::uint32_t drawCalls;
    } cases[] = {{half - 1, 0}, {half, 1}, {kLevel.x - half + 1, 0}};
    for (const auto& c : cases)
    {
        const Sim::LevelMap map = FilledMap(kLevel, {Segment({c.x, 900}, {c.x, 1100}, 0)});
        MapRenderer renderer = MakeRenderer(map, {c.x, 1000});
        renderer.PlaceSplats();
        std::uint32_t drawCalls = 99;
        DrawPasses([&] { renderer.DrawSplats(); }, &drawCalls);
        EXPECT_EQ(drawCalls, c.drawCalls) << c.x;
    }
}

/// The area of the map dialog's layout: its right-hand inset lies 0.12 screen heights in, its left 1.3 times that.
TEST_F(MapOverlaysTest, AMarkerOutsideTheViewIsHeldAtTheInsetWithItsArrow)
{
    const Sim::LevelMap map = FilledMap(kLevel);
    MapRenderer renderer = MakeRenderer(map, {5000, 1000});
    const float rightInset = kAreaCentre.x + kAreaSize.x / 2 - 0.12f / kPlaneAspect;
    const Vect2 rightEdge = renderer.GetScreenToWorld().TransformPoint2D({rightInset, 0.5f});
    const struct
    {
        Vect2 at;
        bool held;
        float screenX;
    } cases[] = {
        {{11000, 1000}, true, 0.8325f},
        {{0, 1000}, true, 0.1f + 1.3f * 0.12f / kPlaneAspect},
        {rightEdge, false, rightInset},
    };
    for (const auto& c : cases)
    {
        bool held = !c.held;
        const Vect2 placed = renderer.PlaceMarker(c.at, held);
        EXPECT_EQ(held, c.held) << c.at.x;
        EXPECT_NEAR(renderer.GetWorldToScreen().TransformPoint2D(placed).x, c.screenX, 1e-4f) << c.at.x;
        EXPECT_NEAR(placed.y, c.at.y, 0.01f);

        const MapMarker marker{look.objectiveMarker.hash, c.at, {}, kWhite};
        std::uint32_t drawCalls = 0;
        DrawPasses([&] { renderer.DrawMarker(marker); }, &drawCalls);
        EXPECT_EQ(drawCalls, c.held ? 3u : 2u) << "arrow, background and picture";
    }
}

TEST_F(MapOverlaysTest, AnObjectiveWithARegionAndAMarkerShowsTheRegionOnly)
{
    const std::size_t regionsBefore = Objectives().GetMapRegions().size();
    const std::size_t markersBefore = Objectives().GetMapMarkers().size();
    Spawn("map_test_both");
    Spawn("map_test_marker");
    Objectives().AddMarker({.objective = "map_test_both"_hash, .position = {100, 100}});
    Objectives().AddMarker({.objective = "map_test_marker"_hash, .position = {200, 200}});
    Objectives().AddObjectiveRegion({"map_test_both"_hash, SimRegion::MakeCircle({100, 100}, 50)});

    const Sim::LevelMap map = FilledMap(kLevel);
    MapRenderer renderer = MakeRenderer(map, {5000, 1000});
    renderer.SetObjectives(Objectives());
    EXPECT_EQ(renderer.GetRegions().size(), regionsBefore + 1);
    EXPECT_EQ(renderer.GetMarkers().size(), markersBefore + 1);
    EXPECT_EQ(renderer.GetMarkers().back().position, (Vect2{200, 200}));
    EXPECT_EQ(renderer.GetMarkers().back().image, look.objectiveMarker.hash);
    EXPECT_EQ(renderer.GetMarkers().back().colour, Colour::FromBytes(look.objectiveMarkerColour));
}

/// Far from the level, where only these regions lie. A polygon's points past its last whole triangle are dropped.
TEST_F(MapOverlaysTest, RegionsOfUnknownKindsDrawNothing)
{
    const Vect2 at{50000, 50000};
    for (const SimRegion::Kind kind : {SimRegion::Kind::None, SimRegion::Kind::Point, SimRegion::Kind(7)})
    {
        SimRegion region = SimRegion::MakeRectangle(at - Vect2{500, 500}, {1000, 1000});
        region.kind = kind;
        Spawn("map_test_unknown");
        Objectives().AddObjectiveRegion({"map_test_unknown"_hash, region});
    }
    SimRegion polygon = SimRegion::MakePolygon({at, at + Vect2{400, 0}, at + Vect2{0, 400}, at - Vect2{400, 400}});
    Spawn("map_test_polygon");
    Objectives().AddObjectiveRegion({"map_test_polygon"_hash, polygon});

    const Sim::LevelMap map = FilledMap(kLevel);
    MapRenderer renderer = MakeRenderer(map, at);
    renderer.SetObjectives(Objectives());
    const Picture picture = DrawPasses([&] { renderer.DrawRegions(); });
    const auto mismatchAt = [&](Vect2 world, Colour32 expected) {
        const Vect2 screen = renderer.GetWorldToScreen().TransformPoint2D(world);
        return picture.Mismatch(int(screen.x * 1280), int((1 - screen.y) * 720), expected);
    };
    EXPECT_EQ(mismatchAt(at + Vect2{100, 100}, {76, 76, 0}), "") << "the whole triangle, translucent yellow";
    EXPECT_EQ(mismatchAt(at - Vect2{200, 100}, {0, 0, 0}), "") << "no unknown kind, no leftover point";
}

} // namespace
