#include "input/InputThread.h"
#include "platform/gpu/Object.h"
#include "platform/gpu/Pipeline.h"
#include "rendering/device/Batches.h"
#include "rendering/device/Graphics.h"
#include "rendering/device/Matrices.h"
#include "rendering/device/RenderState.h"
#include "screens/campaign/GameScreen.h"
#include "screens/campaign/TovakUIConfig.h"
#include "screens/frontend/UIHost.h"
#include "screens/frontend/map/MapClip.h"
#include "screens/frontend/map/MapDialog.h"
#include "sim/core/LevelData.h"
#include "sim/core/LevelMap.h"
#include "sim/core/Simulation.h"
#include "sim/core/Snapshot.h"
#include "sim/scripting/ExplorationManager.h"
#include "support/LogCapture.h"
#include "support/game/TestGame.h"
#include "support/screens/TestAppFlow.h"
#include "util/AppMessageBus.h"
#include "util/StartupOptions.h"

#include <benchmark/benchmark.h>

#include <functional>

namespace
{

/// The foundry running, its map dialog opened over it with the left half of the level explored; the frames draw a
/// copy of the dialog's renderer, so that only the map's passes are timed.
struct sMapBenchStage
{
    sMapBenchStage()
    {
        StartupOptions().noController = true;
        input.emplace(bus);
        host.emplace(*input);
        app.state = AppState::Playing;
        app.game = &game.Game();
        gameScreen.emplace(*host);
        map.emplace(*host, *gameScreen);
        ExploreLeftHalf();
        host->GetManager().ActivateForm(map->GetScreenId());
        host->Update(0.0f);
    }

    ~sMapBenchStage()
    {
        map.reset();
        gameScreen.reset();
        host.reset();
        input.reset();
        StartupOptions().noController = false;
    }

    void ExploreLeftHalf() const
    {
        Sim::ExplorationManager& exploration = *game.Simulation().GetExplorationManager();
        const int width = exploration.GetGridWidth();
        QuickSave::sSnapshot snapshot;
        snapshot.exploredCells.resize(std::size_t(width) * exploration.GetGridHeight());
        for (std::size_t cell = 0; cell < snapshot.exploredCells.size(); ++cell)
            snapshot.exploredCells[cell] = int(cell % std::size_t(width)) < width / 2 ? 1 : 0;
        exploration.RestoreState(snapshot);
    }

    LogCapture log;
    TestGame game{TestGame::Graphics::On};
    AppMessageBus bus;
    std::optional<Input::cInputThreadPC> input;
    std::optional<cUIHost> host;
    TestAppFlow app;
    std::optional<cSandboxGameScreen> gameScreen;
    std::optional<MapDialog> map;
};

/// The level's map repeated `across` times along x and `up` times along y.
Sim::LevelMap RepeatedMap(const Sim::LevelMap& map, int across, int up)
{
    Sim::LevelMap repeated;
    std::int32_t serial = 0;
    for (int column = 0; column < across; ++column)
        for (int row = 0; row < up; ++row)
        {
            const Vect2 offset = map.extent.MultiplyComponents({float(column), float(row)});
            for (Sim::MapTri triangle : map.triangles)
            {
                for (Vect2& corner : triangle.corners)
                    corner += offset;
                repeated.triangles.push_back(triangle);
            }
            for (const Sim::MapSeg& segment : map.segments)
                repeated.segments.push_back({segment.start + offset, segment.end + offset, serial++});
        }
    repeated.extent = map.extent.MultiplyComponents({float(across), float(up)});
    repeated.triangleIndex = QuadTreeNode<Sim::MapTri>::Build(repeated.triangles);
    repeated.segmentIndex = QuadTreeNode<Sim::MapSeg>::Build(repeated.segments);
    return repeated;
}

/// Every pass of a map frame, in the dialog's order, inside the dialog's map area.
void DrawMapPasses(MapRenderer& renderer, const MapMarker& player)
{
    const cMapClip clip(renderer.GetScreenCentre(), renderer.GetScreenSize());
    renderer.DrawPasses(player);
}

/// A frame of the map alone, in the UI's screen units.
void DrawMapFrame(MapRenderer& renderer, const MapMarker& player)
{
    FGraphics::BeginFrame();
    FGraphics::Clear(kBlack);
    Matrix4 view;
    view.SetTranslation({-0.5f, -0.5f, 0.0f});
    Matrix4 projection;
    projection.SetOrtho(-0.5f, 0.5f, -0.5f, 0.5f, 1.0f, 0.0f);
    const FGraphics::cScopedMatrix viewScope(FGraphics::MatrixStack::View, view);
    const FGraphics::cScopedMatrix projectionScope(FGraphics::MatrixStack::Projection, projection);
    FGraphics::SetBlendMode(FGraphics::BlendMode::Alpha);
    DrawMapPasses(renderer, player);
    Gpu::Finish();
}

/// One frame's draw calls, pass by pass.
void CountPassDraws(benchmark::State& state, MapRenderer& renderer, const MapMarker& player)
{
    FGraphics::BeginFrame();
    FGraphics::FlushBatch();
    const cMapClip clip(renderer.GetScreenCentre(), renderer.GetScreenSize());
    const auto count = [&](const char* name, const std::function<void()>& pass) {
        const std::uint32_t before = FGraphics::GetDrawCallCount();
        pass();
        FGraphics::FlushBatch();
        state.counters[name] = FGraphics::GetDrawCallCount() - before;
    };
    count("frame", [&] { renderer.DrawBackground(); });
    count("fills_strokes", [&] { renderer.DrawGeometry(); });
    count("fog", [&] { renderer.DrawFog(); });
    count("splats_drawn", [&] { renderer.DrawSplats(); });
    count("regions", [&] { renderer.DrawRegions(); });
    count("markers", [&] {
        for (const MapMarker& marker : renderer.GetMarkers())
            renderer.DrawMarker(marker);
        FGraphics::FlushBatch();
        renderer.DrawMarker(player);
    });
}

void MapFrame(benchmark::State& state, int repeats)
{
    sMapBenchStage stage;
    const Sim::LevelMap& foundry = *stage.game.Simulation().GetLevelData().map;
    const Sim::LevelMap large = RepeatedMap(foundry, repeats, repeats);
    MapRenderer renderer = stage.map->GetRenderer();
    if (repeats > 1)
    {
        renderer.SetLevel(&large, stage.game.Simulation().GetExplorationManager());
        renderer.PlaceSplats();
    }
    const MapMarker player{UI::TovakUIConfig::Instance().map.tovakMarker.hash, renderer.GetViewCentre(), {}, kWhite};

    DrawMapFrame(renderer, player); // The driver compiles its shaders.
    const std::uint64_t objectsBefore = Gpu::Object::GetCreatedCount();
    for (auto _ : state)
        DrawMapFrame(renderer, player);
    state.counters["draw_calls"] = FGraphics::GetDrawCallCount();
    CountPassDraws(state, renderer, player);
    state.counters["gpu_objects_made"] = double(Gpu::Object::GetCreatedCount() - objectsBefore);
    state.counters["segments"] = double(repeats > 1 ? large.segments.size() : foundry.segments.size());
    state.counters["splats"] = double(renderer.GetSplats().size());
    FGraphics::EndFrame();
}

// Wall time: a software renderer draws on threads of its own.
BENCHMARK_CAPTURE(MapFrame, foundry, 1)->Name("pausemenu/map/foundry")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MapFrame, large, 4)->Name("pausemenu/map/large")->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
