#include "session/GameSimInterface.h"

#include "fx/particles/ParticleSystem.h"
#include "fx/peg/PEGEffectDefinitionManager.h"
#include "presentation/cinematics/Choreographer.h"
#include "presentation/view/EffectPackets.h"
#include "session/Game.h"
#include "sim/core/GameItem.h"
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

PEGInstanceLists::ItemFinder ItemFinderFor(const Sim::cSimulation& simulation)
{
    return [&simulation](Sim::ItemId id) -> std::optional<PEGInstanceLists::sItem> {
        if (const Sim::cGameItem* item = simulation.FindGameItem(id))
            return PEGInstanceLists::sItem{item->GetPosition(), item->IsFrozen(), item};
        return std::nullopt;
    };
}

} // namespace

GameSimInterface::GameSimInterface(cGame& owner)
    : game(owner), cameras(*owner.GetSimulation().GetLevelData().cameraSettings, owner.GetSimulation()),
      tilers(owner.GetSimulation().GetLevelData().scenery->layers), effects(owner.GetSimulation()),
      pegEffects(ItemFinderFor(owner.GetSimulation())), fog(owner.GetSimulation()), sound(owner.GetSimulation())
{
}

void GameSimInterface::StartLevel()
{
    effects.Clear();
    if (ParticleSystem::Exists())
        ParticleSystem::Instance().ReleaseAllEmitters();
    pegEffects.Clear();
    regions.Clear();
    tilers.SetParallaxKeys({});
    fog.Reset();
    sound.StartLevel();
    cameras.Reset(game.GetSimulation().GetStartCameraId());
}

void GameSimInterface::Update(float dt)
{
    cameras.Update(dt);
    tilers.Update(dt);
    effects.Update(dt);
    pegEffects.Update(dt);
    fog.Update(dt);
}

void GameSimInterface::FillFramePacket(Replay::sReplayPacket& frame)
{
    cameras.WriteFrameView(frame);
    frame.clearColour = kBlack.ToBytes(); // Shows until the first tick has placed the camera.
    fog.FillPacket(frame);
    Replay::AddPegEffects(frame, pegEffects);
    tilers.FillPacket(frame.scenery);
    effects.FillPacket(frame);
    regions.FillPacket(frame);
}

void GameSimInterface::SetUsingKeyboardAndMouse(bool inUse)
{
    usingKeyboardAndMouse = inUse;
    effects.SetInputDevice(inUse);
}

void GameSimInterface::StopMatchingEffects(Sim::ItemId owner, cHashedString effect, cHashedString tag, bool immediate)
{
    effects.StopMatching(owner, effect, tag, immediate);
}

Sim::EffectId GameSimInterface::FindMatchingEffect(Sim::ItemId owner, cHashedString effect) const
{
    const sAttachedEffect* found = effects.FindMatching(owner, effect);
    return found ? found->GetId() : Sim::kNoEffect;
}

std::uint32_t GameSimInterface::CountMatchingEffects(Sim::ItemId owner, cHashedString effect) const
{
    return effects.CountMatching(owner, effect);
}

void GameSimInterface::AddPegEffect(PEGCategory category, const PEGEffectRequest& request, cHashedString effect)
{
    const PEGEffectDefinition* definition =
        PEGEffectDefinitionManager::Exists() ? PEGEffectDefinitionManager::Instance().GetById(effect) : nullptr;
    if (definition &&
        (enableMask & (definition->timeMode == PEGTimeMode::Plain ? kFinitePegEffects : kEndlessPegEffects)))
        pegEffects.Create(category, request, effect);
}

void GameSimInterface::SetPegEffectParam(PEGCategory category, const PEGEffectRequest& request, cHashedString name,
                                         const sValue& value)
{
    pegEffects.SetParameter(category, request, name, value);
}

void GameSimInterface::RemovePegEffect(PEGCategory category, const PEGEffectRequest& request, cHashedString effect)
{
    pegEffects.Stop(category, request, effect);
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
    sound.HandleExternalEvent(event, enableMask);
}
