#include "app/GameSimInterface.h"

#include "app/Game.h"
#include "sim/core/LevelData.h"
#include "sim/core/Simulation.h"
#include "sim/output/GameEvents.h"
#include "sim/output/ReplayPacket.h"

GameSimInterface::GameSimInterface(cGame& owner)
    : game(owner), cameras(*owner.GetSimulation().GetLevelData().cameraSettings, owner.GetSimulation())
{
}

void GameSimInterface::StartLevel()
{
    cameras.Reset(game.GetSimulation().GetStartCameraId());
}

void GameSimInterface::Update(float dt)
{
    cameras.Update(dt);
}

void GameSimInterface::FillFramePacket(Replay::sReplayPacket& frame)
{
    cameras.WriteFrameView(frame);
    frame.fogEnabled = fog.enabled;
    frame.fogValue = fog.desaturation;
}

void GameSimInterface::HandleExternalEvent(const Sim::cSimExternalEvent& event)
{
    if (eventObserver)
        eventObserver(event);
    if (event.As<Sim::cCheckPointEvent>())
        game.RequestQuickSave();
    cameras.HandleExternalEvent(event);
}

void GameSimInterface::SetFog(bool enabled, float desaturation)
{
    fog = {enabled, desaturation};
}
