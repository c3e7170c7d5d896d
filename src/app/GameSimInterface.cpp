#include "app/GameSimInterface.h"

#include "app/Game.h"
#include "sim/output/GameEvents.h"
#include "sim/output/ReplayPacket.h"

GameSimInterface::GameSimInterface(cGame& owner) : game(owner) {}

void GameSimInterface::FillFramePacket(Replay::sReplayPacket& frame)
{
    frame.fogEnabled = fog.enabled;
    frame.fogValue = fog.desaturation;
}

void GameSimInterface::HandleExternalEvent(const Sim::cSimExternalEvent& event)
{
    if (eventObserver)
        eventObserver(event);
    if (event.As<Sim::cCheckPointEvent>())
        game.RequestQuickSave();
}

void GameSimInterface::SetFog(bool enabled, float desaturation)
{
    fog = {enabled, desaturation};
}
