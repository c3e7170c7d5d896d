#include "app/GameSimInterface.h"

#include "app/Game.h"
#include "presentation/cinematics/Choreographer.h"
#include "sim/core/LevelData.h"
#include "sim/core/LevelScenery.h"
#include "sim/core/Simulation.h"
#include "sim/output/CameraEvents.h"
#include "sim/output/GameEvents.h"
#include "sim/output/ReplayPacket.h"

namespace
{

void PlayCinematic(const Sim::cCinematicEvent& event)
{
    if (!event.name.empty() && Presentation::Choreographer::Exists())
        Presentation::Choreographer::Instance().Play(event.name, event.canSkip);
}

} // namespace

GameSimInterface::GameSimInterface(cGame& owner)
    : game(owner), cameras(*owner.GetSimulation().GetLevelData().cameraSettings, owner.GetSimulation()),
      tilers(owner.GetSimulation().GetLevelData().scenery->layers), fog(owner.GetSimulation())
{
}

void GameSimInterface::StartLevel()
{
    regions.Clear();
    tilers.SetParallaxKeys({});
    fog.Reset();
    cameras.Reset(game.GetSimulation().GetStartCameraId());
}

void GameSimInterface::Update(float dt)
{
    cameras.Update(dt);
    tilers.Update(dt);
    fog.Update(dt);
}

void GameSimInterface::FillFramePacket(Replay::sReplayPacket& frame)
{
    cameras.WriteFrameView(frame);
    frame.clearColour = kBlack.ToBytes(); // Shows until the first tick has placed the camera.
    fog.FillPacket(frame);
    tilers.FillPacket(frame.scenery);
    regions.FillPacket(frame);
}

void GameSimInterface::HandleExternalEvent(const Sim::cSimExternalEvent& event)
{
    if (eventObserver)
        eventObserver(event);
    if (event.As<Sim::cCheckPointEvent>())
        game.RequestQuickSave();
    else if (const auto* loop = event.As<Sim::cLoopLayerEvent>())
        tilers.SetLayerVelocity(loop->layerDepth, loop->velocity, loop->duration);
    else if (const auto* parallax = event.As<Sim::cDynamicParallaxEvent>())
        tilers.SetParallaxKeys(parallax->keys);
    else if (const auto* sight = event.As<Sim::cFOWEvent>())
        fog.HandleFOWEvent(*sight);
    else if (const auto* cinematic = event.As<Sim::cCinematicEvent>())
        PlayCinematic(*cinematic);
    cameras.HandleExternalEvent(event);
}
