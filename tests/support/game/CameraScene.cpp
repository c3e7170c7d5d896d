#include "support/game/CameraScene.h"

#include "session/GameSimInterface.h"
#include "sim/core/Context.h"
#include "sim/core/GameItemRegistry.h"
#include "sim/core/Simulation.h"
#include "sim/output/CameraEvents.h"
#include "sim/physics/PhysicsComponent.h"
#include "util/Units.h"

#include <stdexcept>

namespace
{

constexpr const char* kLevel = R"(
    level{ max = { 6400, 3200 }, mesh_cell_size = 4096 }
    state_graph{ name = "marker", States = { { name = "idle" }, { name = "hidden", tags = "offcam" } } }
    item_type{ name = "marker", physics = { radius = 16, fixed = true } }
    item_type{ name = "hero", type = "player", physics = { radius = 16, height = 100, fixed = true }, targeting = {} }
    player{ type = "hero", at = { 2000, 1000 } }
)";

constexpr const char* kCameraShorthand = R"(
    Cameras = {}
    function camera(type, id, entry, parameters)
        entry.Type, entry.Parameters = type .. "CameraDefinition", parameters or {}
        entry.Parameters.id = id
        table.insert(Cameras, entry)
    end
)";

sTestLevelOptions WithCameras(const std::string& cameras)
{
    return {
        .prepareFiles = [=](TestFiles& files) { files.Write("levels/test/cameras.lua", kCameraShorthand + cameras); }};
}

const Sim::LevelData& LoadLevel(TestLevelFiles& files)
{
    const Sim::LevelData* level = files.Load();
    if (!level)
        throw std::runtime_error(files.Log().Text());
    return *level;
}

} // namespace

CameraScene::CameraScene(const std::string& cameras, const std::string& level)
    : files(kLevel + level, WithCameras(cameras)), game(LoadLevel(files), files.StartParams(), *this)
{
    game.Start();
}

void CameraScene::Tick(int ticks)
{
    for (int tick = 0; tick < ticks; ++tick)
        game.FrameStep(kTickSeconds);
}

void CameraScene::PlacePlayer(Vect2 position, bool facingRight)
{
    Sim::cGameItem& player = *Simulation().GetPlayerItem();
    player.PlaceInState(position, {});
    player.GetPhysics()->SetFacingRight(facingRight);
}

void CameraScene::Push(std::uint32_t cameraId, const char* subjectTag, bool setDefault)
{
    Sim::Context context = Sim::Context::Of(Simulation());
    if (subjectTag)
        context.subject = Simulation().GetRegistry().FindByTag(cHashedString(subjectTag));
    Sim::cPushCameraEvent event;
    event.cameraId = cameraId;
    event.setDefault = setDefault;
    event.context = &context;
    Send(event);
}

void CameraScene::Pop(std::uint32_t cameraId)
{
    Sim::cPopCameraEvent event;
    event.cameraId = cameraId;
    Send(event);
}

void CameraScene::Send(const Sim::cSimExternalEvent& event)
{
    Simulation().SendExternalEvent(event);
}

CameraManager& CameraScene::Cameras()
{
    return game.GetSimInterface().GetCameraManager();
}

const Sim::sViewRect& CameraScene::View()
{
    return Cameras().GetFinalView();
}

float CameraScene::Zoom()
{
    return kReferenceWidth / View().size.x;
}
