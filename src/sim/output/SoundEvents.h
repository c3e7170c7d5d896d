#pragma once

#include "sim/core/ItemId.h"
#include "sim/output/SimExternalEvent.h"
#include "util/Vect2.h"

#include <string>

struct sCaptionList;

namespace Sim
{

enum class SoundCommand : std::uint32_t
{
    PlaySound = 0,
    PlayMusic = 1,
    PlaySpeech = 2,
    SetMusicParameter = 8,
    PushMix = 9,
    PopMix = 10,
    StartLooping = 11,
    StopLooping = 12,
    PauseItemSounds = 13,
    ResumeItemSounds = 14,
    StopAllSounds = 15,
    StopAllLoopingSounds = 16,
    SetReverb = 17,
    ResetReverb = 18,
    ResetConversation = 19,
    QueueSpeech = 20,
    StartConversation = 21,
    PlayNarration = 22,
    StopNarration = 23,
    SpeechStarted = 24,
    SpeechFinished = 25,
    None = 26,
};

struct cSoundEvent : ExternalEventT<cSoundEvent, "onsound"_hash>
{
    SoundCommand command = SoundCommand::PlaySound;
    ItemId itemId = kNoItem;
    Vect2 position;
    float filter = 0.0f;
    float distance = 0.0f;
    bool hasSymbol = false; ///< A looping sound follows a symbol of the item and not its body.
    std::string name;
    std::string mixName;
    std::string parameterName;
    bool notPositional = false;
    float parameterValue = 0.0f;
    const sCaptionList* captions = nullptr;
};

enum class MusicCommand : std::uint32_t
{
    None = 0,
    Play = 1,
    Stop = 2,
    SetAmbient = 3, ///< Carried out by the simulation, and never raised.
    PlayAmbient = 4,
    StopAmbient = 5,
    SetParameter = 6,
    ResetToDefault = 7, ///< Likewise.
};

struct cMusicEvent : ExternalEventT<cMusicEvent, "onmusic"_hash>
{
    MusicCommand command = MusicCommand::Play;
    std::string name;
    std::string parameterName;
    float value = 0.0f;
};

enum class RegionSoundCommand
{
    StartLoop, ///< In place of the one under the key. An empty name only stops that.
    SetLoopVolume,
    StopLoop,
    PlayOnce,
};

/// For the sounds of ambient and sound regions, which belong to no item and have no place.
struct cRegionSoundEvent : ExternalEventT<cRegionSoundEvent, "onregionsound"_hash>
{
    RegionSoundCommand command = RegionSoundCommand::StartLoop;
    cHashedString key;
    std::string name;
    float volume = 0.0f;
};

} // namespace Sim
