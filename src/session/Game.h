#pragma once

#include "sim/core/LevelStartParams.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class GameSimInterface;

namespace Sim
{
struct sViewRect;
}

/// What a game tells the screen over it; either may be empty.
struct sGameScreenHooks
{
    /// Once a frame, paused or not, with the view of the current frame packet.
    std::function<void(float dt, const Sim::sViewRect& view)> frame;
    /// The level stops: its player has lain dead long enough, or it has ended (once).
    std::function<void()> stopAll;
};

namespace Replay
{
class cReplayPacketRing;
}

/// One level being played: the simulation, its link to the presentation, the frame packets and the quick save.
class cGame
{
public:
    /// The level, and the player's item type, must stay loaded for as long as the game lives.
    cGame(const Sim::LevelData& level, const sLevelStartParams& params);
    virtual ~cGame();

    /// Starts the level, or starts it over, and fills the first frame packet.
    void Start();
    /// Once a frame. Does nothing while the game is paused.
    void FrameStep(float dt);

    /// Pauses nest: the game runs again when each has been taken back.
    void Pause(bool pause);
    bool IsPaused() const { return pauseCount > 0; }

    Sim::cSimulation& GetSimulation() const { return *simulation; }
    GameSimInterface& GetSimInterface() const { return *simInterface; }
    const sLevelStartParams& GetStartParams() const;
    /// The level's result; `sLevelResult::kRunning` until it is over.
    std::int32_t GetEndCode() const;
    bool HasEnded() const;
    /// Null before the start.
    const Replay::sReplayPacket* GetCurrentPacket() const;

    /// Asks for a quick save once the step under way is over.
    void RequestQuickSave() { isQuickSaveRequested = true; }
    /// The last quick save, or null.
    const std::shared_ptr<const QuickSave::sSnapshot>& GetSnapshot() const { return snapshot; }
    void SetSnapshot(std::shared_ptr<const QuickSave::sSnapshot> taken) { snapshot = std::move(taken); }

    /// Makes a new current packet from the state of the simulation and of the presentation.
    void FillFramePacket();

    /// Dresses and equips the first player as the loadout screen left the slots.
    void ApplyLoadout(const std::vector<sEquipSlotState>& slots);

    void SetScreenHooks(sGameScreenHooks hooks) { screenHooks = std::move(hooks); }
    const sGameScreenHooks& GetScreenHooks() const { return screenHooks; }

protected:
    virtual void Update(float dt) = 0;
    void StepSimulation();

private:
    void HonourQuickSaveRequest();

    /// Declared before the simulation, whose items stop their effects through it as they are destroyed.
    std::unique_ptr<GameSimInterface> simInterface;
    std::unique_ptr<Sim::cSimulation> simulation;
    std::unique_ptr<Replay::cReplayPacketRing> packets;
    std::shared_ptr<const QuickSave::sSnapshot> snapshot;
    sGameScreenHooks screenHooks;
    bool isQuickSaveRequested = false;
    int pauseCount = 0;
};

namespace QuickSave
{

/// Both only between the simulation's steps.
void PerformQuickSave(cGame& game);
/// Keeps the game's last quick save in the player's progress, and writes it, when there is a profile.
void StoreInProfile(const cGame& game);
/// False, with the game as it was, when there is no quick save or it does not fit the level.
bool PerformQuickRestore(cGame& game);

} // namespace QuickSave
