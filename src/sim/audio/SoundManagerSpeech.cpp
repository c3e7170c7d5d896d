#include "sim/audio/SoundManager.h"
#include "sim/core/GameItem.h"
#include "sim/core/GameItemRegistry.h"
#include "sim/core/Simulation.h"

namespace Sim
{
namespace
{

constexpr cHashedString kNarratorTag{0x31879609};

} // namespace

void SoundManager::QueueSpeechLine(ItemId speakerId, float delay, const std::string& name, const sCaptionList& captions)
{
    cSoundEvent event;
    event.command = SoundCommand::QueueSpeech;
    event.itemId = speakerId;
    event.name = name;
    event.parameterName = "delay";
    event.parameterValue = delay;
    event.captions = &captions;
    GetSimulation().SendExternalEvent(event);
    conversation.speakers.insert(speakerId);
}

void SoundManager::StartSpeechQueue(float maxSeconds)
{
    if (conversation.speakers.empty() || !GetSimulation().GetPlayerItem())
        return;
    conversation.active = true;
    conversation.secondsLeft = maxSeconds;
    UpdateConversation(0.0f);

    cSoundEvent event;
    event.command = SoundCommand::StartConversation;
    event.position = conversation.placement.position;
    event.filter = conversation.placement.filter;
    event.distance = conversation.placement.distance;
    GetSimulation().SendExternalEvent(event);
}

void SoundManager::UpdateConversation(float elapsed)
{
    conversation.secondsLeft -= elapsed;
    if (conversation.secondsLeft <= 0.0f)
        return StopSpeechTracking();

    Vect2 sum;
    for (const ItemId id : conversation.speakers)
    {
        const cGameItem* speaker = GetSimulation().FindGameItem(id);
        if (!speaker || speaker->IsDead())
            return StopSpeechTracking();
        sum += speaker->GetPosition();
    }
    conversation.placement = ComputeAudibility(sum / float(conversation.speakers.size())).placement;
}

void SoundManager::StopSpeechTracking()
{
    conversation.active = false;
    conversation.speakers.clear();
    Raise(SoundCommand::ResetConversation);
}

void SoundManager::QueueNarration(const std::string& mix, const std::string& name, bool useNarrator,
                                  const sCaptionList& captions) const
{
    cSoundEvent event;
    event.command = SoundCommand::PlayNarration;
    event.name = name;
    event.mixName = mix;
    event.notPositional = !useNarrator;
    event.captions = &captions;
    GetSimulation().SendExternalEvent(event);
}

/// Narration comes from the narrator only while he can be heard.
void SoundManager::UpdateNarration()
{
    narration.reset();
    const cGameItem* narrator = GetSimulation().GetRegistry().FindByTag(kNarratorTag);
    if (!narrator || narrator->IsDead())
        return;
    if (const sAudibility heard = ComputeAudibility(narrator->GetPosition()); heard.audible)
        narration = heard.placement;
}

void SoundManager::OnSpeechStarted(ItemId itemId) const
{
    if (cGameItem* speaker = GetSimulation().FindGameItem(itemId))
        speaker->SendStateGraphEvent("onbeginspeech"_hash);
}

void SoundManager::OnSpeechFinished(ItemId itemId) const
{
    if (cGameItem* speaker = GetSimulation().FindGameItem(itemId))
        speaker->SendStateGraphEvent("onendspeech"_hash);
}

} // namespace Sim
