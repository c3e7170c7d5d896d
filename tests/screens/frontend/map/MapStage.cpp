#include "screens/frontend/map/MapStage.h"

#include "contentbuild/textures/Image.h"
#include "rendering/device/Batches.h"
#include "rendering/device/Graphics.h"
#include "rendering/device/Matrices.h"
#include "rendering/device/RenderState.h"
#include "sim/core/LevelMap.h"
#include "sim/core/Simulation.h"
#include "sim/core/Snapshot.h"
#include "sim/scripting/ExplorationManager.h"
#include "support/Folders.h"
#include "support/screens/HostInput.h"
#include "ui/ScreenManager.h"
#include "util/Message.h"
#include "util/StartupOptions.h"
#include "util/StringUtil.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

MapStage::MapStage(std::string level) : game(TestGame::Graphics::On, std::move(level))
{
    StartupOptions().noController = true;
    input.emplace(bus);
    host.emplace(*input, static_cast<UI::SoundInterface*>(this));
    app.state = AppState::Playing;
    app.game = &game.Game();
    gameScreen.emplace(*host);
    host->GetManager().ActivateForm(gameScreen->GetScreenId());
    map.emplace(*host, *gameScreen);
    Update();
}

MapStage::~MapStage()
{
    map.reset();
    gameScreen.reset();
    host.reset();
    input.reset();
    StartupOptions().noController = false;
}

void MapStage::OpenMap()
{
    map->SetController(std::int32_t(Input::kKeyboardSlot));
    map->SetUser(0);
    host->GetManager().ActivateForm(map->GetScreenId());
    Update();
}

void MapStage::Send(const Input::sInputEvent& event)
{
    SendInput(*host, event);
}

void MapStage::Key(Input::EventKind kind, Input::KeyId key)
{
    Send(KeyboardEvent(kind, key));
}

void MapStage::Pointer(Input::EventKind kind, Vect2 at)
{
    Send({.kind = kind,
          .user = 0,
          .slot = Input::kKeyboardSlot,
          .key = 1,
          .pointerX = int(at.x * 1280.0f),
          .pointerY = int((1.0f - at.y) * 720.0f)});
}

void MapStage::Update(float dt)
{
    host->Update(dt);
}

Picture MapStage::Draw(float dt, std::uint32_t* drawCalls)
{
    FGraphics::BeginFrame();
    FGraphics::Clear(kBlack);
    host->Render(dt, nullptr);
    if (drawCalls)
        *drawCalls = FGraphics::GetDrawCallCount();
    Picture picture = Picture::OfBackBuffer();
    FGraphics::EndFrame();
    return picture;
}

void MapStage::SetExplored(const std::vector<std::uint8_t>& cells)
{
    QuickSave::sSnapshot snapshot;
    snapshot.exploredCells = cells;
    game.Simulation().GetExplorationManager()->RestoreState(snapshot);
}

void MapStage::ExploreLeftHalf()
{
    const Sim::ExplorationManager& exploration = *game.Simulation().GetExplorationManager();
    const int width = exploration.GetGridWidth();
    std::vector<std::uint8_t> cells(std::size_t(width) * exploration.GetGridHeight());
    for (std::size_t cell = 0; cell < cells.size(); ++cell)
        cells[cell] = int(cell % std::size_t(width)) < width / 2 ? 1 : 0;
    SetExplored(cells);
}

Sim::LevelMap FilledMap(Vect2 extent, std::vector<Sim::MapSeg> segments)
{
    Sim::LevelMap map;
    map.extent = extent;
    map.triangles = {{{Vect2{0, 0}, Vect2{extent.x, 0}, extent}}, {{Vect2{0, 0}, extent, Vect2{0, extent.y}}}};
    map.segments = std::move(segments);
    map.triangleIndex = QuadTreeNode<Sim::MapTri>::Build(map.triangles);
    map.segmentIndex = QuadTreeNode<Sim::MapSeg>::Build(map.segments);
    return map;
}

Picture DrawPasses(const std::function<void()>& passes, std::uint32_t* drawCalls)
{
    FGraphics::BeginFrame();
    FGraphics::Clear(kBlack);
    Matrix4 view;
    view.SetTranslation({-0.5f, -0.5f, 0.0f});
    Matrix4 projection;
    projection.SetOrtho(-0.5f, 0.5f, -0.5f, 0.5f, 1.0f, 0.0f);
    FGraphics::PushMatrix(FGraphics::MatrixStack::View, view);
    FGraphics::PushMatrix(FGraphics::MatrixStack::Projection, projection);
    FGraphics::SetBlendMode(FGraphics::BlendMode::Alpha);
    FGraphics::SetAlphaTest(false);
    FGraphics::FlushBatch();
    const std::uint32_t before = FGraphics::GetDrawCallCount();
    passes();
    FGraphics::FlushBatch();
    if (drawCalls)
        *drawCalls = FGraphics::GetDrawCallCount() - before;
    FGraphics::PopMatrix(FGraphics::MatrixStack::View);
    FGraphics::PopMatrix(FGraphics::MatrixStack::Projection);
    Picture picture = Picture::OfBackBuffer();
    FGraphics::EndFrame();
    return picture;
}
