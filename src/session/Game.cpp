#include "session/Game.h"

#include "profile/ProfileManager.h"
#include "session/GameSimInterface.h"
#include "sim/core/LevelData.h"
#include "sim/core/QuickSave.h"
#include "sim/core/Snapshot.h"
#include "sim/game/TovakSimulation.h"
#include "sim/output/ReplayPacket.h"
#include "util/Log.h"
#include "util/StartupOptions.h"

#include <algorithm>
#include <utility>

cGame::cGame(const Sim::LevelData& level, const sLevelStartParams& params)
    : simulation(std::make_unique<Sim::TovakSimulation>(level, params, nullptr)),
      packets(std::make_unique<Replay::cReplayPacketRing>())
{
    simInterface = std::make_unique<GameSimInterface>(*this);
    simulation->SetExternalInterface(simInterface.get());
}

cGame::~cGame() = default;

void cGame::Start()
{
    snapshot = GetStartParams().snapshot;
    simulation->Start();
    ApplyLoadout(GetStartParams().loadout);
    if (snapshot && snapshot->levelName == simulation->GetLevelData().name)
        simInterface->GetCameraManager().RestoreCamera(snapshot->defaultCameraId);
    HonourQuickSaveRequest();
    FillFramePacket();
}

void cGame::FrameStep(float dt)
{
    if (!IsPaused())
        Update(dt);
    if (const Replay::sReplayPacket* packet = GetCurrentPacket(); packet && screenHooks.frame)
        screenHooks.frame(dt, packet->cameraRect);
}

void cGame::Pause(bool pause)
{
    const bool wasPaused = IsPaused();
    pauseCount = std::max(0, pauseCount + (pause ? 1 : -1));
    if (IsPaused() != wasPaused)
        simInterface->SetPaused(pause);
}

const sLevelStartParams& cGame::GetStartParams() const
{
    return simulation->GetStartParams();
}

std::int32_t cGame::GetEndCode() const
{
    return simulation->State().result.result;
}

bool cGame::HasEnded() const
{
    return simulation->State().result.IsOver();
}

const Replay::sReplayPacket* cGame::GetCurrentPacket() const
{
    return packets->GetCurrent();
}

void cGame::FillFramePacket()
{
    Replay::sReplayPacket& frame = packets->Advance();
    simulation->FillFramePacket(frame, simInterface->GetCameraManager().GetFinalView());
    simInterface->FillFramePacket(frame);
}

void cGame::StepSimulation()
{
    simulation->Step();
    HonourQuickSaveRequest();
}

void cGame::HonourQuickSaveRequest()
{
    if (std::exchange(isQuickSaveRequested, false) && simulation->State().canQuickSave && !StartupOptions().noQuickSave)
    {
        QuickSave::PerformQuickSave(*this);
        QuickSave::StoreInProfile(*this);
    }
}

namespace QuickSave
{

void PerformQuickSave(cGame& game)
{
    auto snapshot = std::make_shared<sSnapshot>();
    game.GetSimulation().SaveState(*snapshot);
    snapshot->defaultCameraId = game.GetSimInterface().GetCameraManager().GetDefaultCameraId();
    game.SetSnapshot(std::move(snapshot));
}

void StoreInProfile(const cGame& game)
{
    ProfileSaveData saveData;
    // Damaged progress is left for the player to decide about, not written over.
    if (!ProfileManager::Exists() || !game.GetSnapshot() || !ProfileManager::Instance().GetSaveData(saveData))
        return;
    const sLevelStartParams& params = game.GetStartParams();
    saveData.quickSaveSnapshot = WriteSnapshot(*game.GetSnapshot());
    saveData.quickSaveCampaign = params.campaign.value;
    saveData.quickSaveLevel = params.levelId.value;
    saveData.quickSaveMode = static_cast<std::int32_t>(params.playMode);
    saveData.quickSaveTags = params.contentTags;
    ProfileManager::Instance().SetSaveData(static_cast<std::uint32_t>(params.player.user), saveData, true);
}

bool PerformQuickRestore(cGame& game)
{
    if (!game.GetSnapshot())
        return false;
    LogInfo(LogChannel::Game, "QuickSave::PerformQuickRestore -- RESTORING");
    if (!game.GetSimulation().RestoreState(*game.GetSnapshot()))
        return false;
    game.GetSimInterface().GetCameraManager().RestoreCamera(game.GetSnapshot()->defaultCameraId);
    game.FillFramePacket();
    return true;
}

} // namespace QuickSave
