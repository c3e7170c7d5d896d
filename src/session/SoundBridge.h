#pragma once

#include "sim/core/Fwd.h"

#include <cstdint>

class FenkSound;

namespace Sim
{
class cSimExternalEvent;
struct cMusicEvent;
struct cRegionSoundEvent;
struct cSoundEvent;
} // namespace Sim

/// Plays what one game's simulation asks for, and tells its speakers when their lines begin and end. Without a sound
/// system it does nothing.
class cSoundBridge
{
public:
    enum EnableBits : std::uint32_t
    {
        kLoopingSounds = 1 << 4,
        kSoundsAndSpeech = 1 << 5,
    };

    explicit cSoundBridge(Sim::cSimulation& simulation);
    cSoundBridge(const cSoundBridge&) = delete;
    cSoundBridge& operator=(const cSoundBridge&) = delete;
    ~cSoundBridge();

    /// Ends the loops, speech, reverb and mixes of the world that was there before.
    void StartLevel();
    void SetPaused(bool paused);
    void HandleExternalEvent(const Sim::cSimExternalEvent& event, std::uint32_t enableMask);

private:
    void ResetMixer();
    void Dispatch(const Sim::cSoundEvent& event);
    void DispatchLoop(const Sim::cSoundEvent& event);
    void DispatchSpeech(const Sim::cSoundEvent& event);
    void Dispatch(const Sim::cMusicEvent& event);
    void Dispatch(const Sim::cRegionSoundEvent& event);

    Sim::cSimulation& simulation;
    FenkSound* sound;
};
