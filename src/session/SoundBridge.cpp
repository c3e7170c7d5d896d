#include "session/SoundBridge.h"

#include "sim/audio/SoundManager.h"
#include "sim/core/Simulation.h"
#include "sound/FenkSound.h"
#include "util/StartupOptions.h"

#include <algorithm>

using Sim::SoundCommand;

namespace
{

constexpr cHashedString kMusicKey = "music"_hash;
constexpr cHashedString kAmbientMusicKey = "AmbientMusic"_hash;
constexpr const char* kPauseMix = "pause";
constexpr std::int32_t kNarrationDelayMs = 500;

FenkSound::Placement PlacementOf(const Sim::cSoundEvent& event)
{
    return {event.position, event.filter, event.distance};
}

std::int32_t ToWholeDelay(float delay)
{
    constexpr float kLongest = 1.0e9f;
    return delay > 0.0f ? std::int32_t(std::min(delay, kLongest)) : 0;
}

bool IsEnabled(SoundCommand command, std::uint32_t enableMask)
{
    if (command == SoundCommand::PlaySound || command == SoundCommand::PlaySpeech)
        return (enableMask & cSoundBridge::kSoundsAndSpeech) != 0;
    return command != SoundCommand::StartLooping || (enableMask & cSoundBridge::kLoopingSounds) != 0;
}

} // namespace

cSoundBridge::cSoundBridge(Sim::cSimulation& played)
    : simulation(played), sound(FenkSound::Exists() ? &FenkSound::Instance() : nullptr)
{
    const auto report = [this](SoundCommand command) {
        return [this, command](Sim::ItemId speaker, const std::string& eventName) {
            Sim::cSoundEvent event;
            event.command = command;
            event.itemId = speaker;
            event.name = eventName;
            simulation.SendExternalEvent(event);
        };
    };
    if (sound)
        sound->SetSpeechCallbacks(report(SoundCommand::SpeechStarted), report(SoundCommand::SpeechFinished));
}

cSoundBridge::~cSoundBridge()
{
    if (!sound)
        return;
    sound->SetSpeechCallbacks({}, {});
    sound->StopAll();
    ResetMixer();
}

void cSoundBridge::StartLevel()
{
    if (!sound)
        return;
    sound->StopAllEvents();
    sound->ReleaseSpeechQueue();
    sound->ReleaseEventQueue();
    ResetMixer();
}

void cSoundBridge::ResetMixer()
{
    if (StartupOptions().noSound)
        return;
    sound->ClearReverb();
    sound->ResetMixes();
}

void cSoundBridge::SetPaused(bool paused)
{
    if (!sound || StartupOptions().noSound)
        return;
    if (paused)
        sound->PushMix(kPauseMix);
    else
        sound->PopMix(kPauseMix);
}

void cSoundBridge::HandleExternalEvent(const Sim::cSimExternalEvent& event, std::uint32_t enableMask)
{
    const sStartupOptions& options = StartupOptions();
    if (!sound)
        return;
    if (const auto* music = event.As<Sim::cMusicEvent>(); music && !options.noMusic)
        Dispatch(*music);
    else if (const auto* effect = event.As<Sim::cSoundEvent>(); effect && !options.noSound)
    {
        if (IsEnabled(effect->command, enableMask))
            Dispatch(*effect);
    }
    else if (const auto* region = event.As<Sim::cRegionSoundEvent>(); region && !options.noSound)
        Dispatch(*region);
}

void cSoundBridge::Dispatch(const Sim::cSoundEvent& event)
{
    switch (event.command)
    {
    case SoundCommand::PlaySound:
        return sound->PlayEventAt(event.name, PlacementOf(event));
    case SoundCommand::PlayMusic:
    case SoundCommand::SetMusicParameter:
        if (StartupOptions().noMusic)
            return;
        if (event.command == SoundCommand::PlayMusic)
            sound->PlayKeyedEvent(kMusicKey, event.name);
        return sound->SetKeyedEventParameter(kMusicKey, event.parameterName, event.parameterValue);
    case SoundCommand::PushMix:
        return sound->PushMix(event.name);
    case SoundCommand::PopMix:
        return sound->PopMix(event.name);
    case SoundCommand::StopAllSounds:
        return sound->StopAll();
    case SoundCommand::SetReverb:
        return sound->SetReverb(event.name);
    case SoundCommand::ResetReverb:
        return sound->ClearReverb();
    default:
        DispatchLoop(event);
        DispatchSpeech(event);
    }
}

void cSoundBridge::DispatchLoop(const Sim::cSoundEvent& event)
{
    switch (event.command)
    {
    case SoundCommand::StartLooping:
        return sound->StartItemEvent(event.itemId, event.name, PlacementOf(event), event.hasSymbol);
    case SoundCommand::StopLooping:
        return sound->StopItemEvent(event.name, event.itemId);
    case SoundCommand::PauseItemSounds:
        return sound->PauseItemEvents(event.itemId);
    case SoundCommand::ResumeItemSounds:
        return sound->ResumeItemEvents(event.itemId);
    case SoundCommand::StopAllLoopingSounds:
        return event.itemId == Sim::kNoItem ? sound->StopAllEvents() : sound->ReleaseItemEvents(event.itemId);
    default:
        return;
    }
}

void cSoundBridge::DispatchSpeech(const Sim::cSoundEvent& event)
{
    const Sim::SoundManager* speakers = simulation.GetSoundManager();
    switch (event.command)
    {
    case SoundCommand::PlaySpeech:
        if (event.name.empty())
            return sound->StopSpeech(event.itemId);
        return sound->PlaySpeech(event.captions, event.mixName, event.itemId, event.name, PlacementOf(event));
    case SoundCommand::ResetConversation:
        return sound->ReleaseSpeechQueue();
    case SoundCommand::QueueSpeech:
        return sound->QueueSpeech(event.itemId, ToWholeDelay(event.parameterValue), event.name, event.captions);
    case SoundCommand::StartConversation:
        return sound->SetSpeechQueuePosition(PlacementOf(event));
    case SoundCommand::PlayNarration:
        return sound->QueueEvent(event.mixName, event.captions, event.name, event.notPositional, kNarrationDelayMs);
    case SoundCommand::StopNarration:
        return sound->ReleaseEventQueue();
    case SoundCommand::SpeechStarted:
        return speakers ? speakers->OnSpeechStarted(event.itemId) : void();
    case SoundCommand::SpeechFinished:
        return speakers ? speakers->OnSpeechFinished(event.itemId) : void();
    default:
        return;
    }
}

void cSoundBridge::Dispatch(const Sim::cMusicEvent& event)
{
    switch (event.command)
    {
    case Sim::MusicCommand::Play:
        sound->PlayMusicCue(event.name);
        if (!event.parameterName.empty())
            sound->SetMusicParameter(event.parameterName, event.value);
        return;
    case Sim::MusicCommand::Stop:
        return sound->StopMusic();
    case Sim::MusicCommand::PlayAmbient:
        return sound->PlayKeyedEvent(kAmbientMusicKey, event.name);
    case Sim::MusicCommand::StopAmbient:
        return sound->StopKeyedEvent(kAmbientMusicKey);
    case Sim::MusicCommand::SetParameter:
        return sound->SetMusicParameter(event.parameterName, event.value);
    default:
        return;
    }
}

void cSoundBridge::Dispatch(const Sim::cRegionSoundEvent& event)
{
    switch (event.command)
    {
    case Sim::RegionSoundCommand::StartLoop:
        return sound->PlayKeyedEvent(event.key, event.name);
    case Sim::RegionSoundCommand::SetLoopVolume:
        // A loop that could not be started has been logged once, which is enough.
        if (sound->HasKeyedEvent(event.key))
            sound->SetKeyedEventParameter(event.key, "volume", event.volume);
        return;
    case Sim::RegionSoundCommand::StopLoop:
        return sound->StopKeyedEvent(event.key);
    case Sim::RegionSoundCommand::PlayOnce:
        return sound->PlayEventWithVolume(event.name, event.volume);
    }
}
