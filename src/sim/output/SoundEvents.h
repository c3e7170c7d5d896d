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
    Play = 1,
    Stop = 2,
    PlayAmbient = 4,
    StopAmbient = 5,
    SetParameter = 6,
};

struct cMusicEvent : ExternalEventT<cMusicEvent, "onmusic"_hash>
{
    MusicCommand command = MusicCommand::Play;
    std::string name;
    std::string parameterName;
    float value = 0.0f;
};

} // namespace Sim
