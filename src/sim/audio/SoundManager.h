#pragma once

#include "sim/audio/SoundRegions.h"
#include "sim/core/ItemId.h"
#include "sim/core/SimComponent.h"
#include "sim/output/SoundEvents.h"
#include "sim/output/SoundPlacement.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Sim
{

/// How the listener hears one point.
struct sAudibility
{
    Replay::sSoundPlacement placement;
    bool audible = true;
};

/// The music that should be playing, so that it can be started again.
struct sSoundManagerState
{
    void Serialize(cSerializer& serializer);

    std::string activeCue;
    std::string ambientMusic;
    std::map<std::string, float> parameters;
};

/// Decides what the player hears: the items' loops, conversations, narration, the level's regions and its music. It
/// plays nothing itself, but raises external events and fills the frame packet.
class SoundManager final : public cSimComponent
{
public:
    using cSimComponent::cSimComponent;

    const char* GetName() const override { return "LoopingSoundManager"; }
    void Update(float dt) override;
    void AddRenderPackets(Replay::sReplayPacket& frame, const sViewRect& view) override;
    void SaveState(QuickSave::sSnapshot& snapshot) const override;
    void RestoreState(const QuickSave::sSnapshot& snapshot) override;

    /// A `range` of 0 is no limit. Without a listener everything is heard plainly.
    sAudibility ComputeAudibility(Vect2 point, float range = 0.0f) const;
    /// Within the range that the item's type gives its sounds.
    sAudibility ComputeAudibility(const cGameItem& source) const;

    // Emitters: the items that have loops. With a bone, a loop is heard from where that bone points, up to `losRange`.
    void AddLoop(ItemId itemId, cHashedString bone, float losRange);
    void RemoveLoop(ItemId itemId);
    void RemoveAllEmitters() { emitters.clear(); }
    /// For a loop that has just started, and so is playing even if the item's others are paused.
    void EvaluateEmitterNow(ItemId itemId);

    // Conversations and narration. `captions` must outlive the call only.
    void QueueSpeechLine(ItemId speakerId, float delay, const std::string& name, const sCaptionList& captions);
    void StartSpeechQueue(float maxSeconds);
    void StopSpeechTracking();
    bool IsInConversation(ItemId itemId) const { return conversation.speakers.contains(itemId); }
    void QueueNarration(const std::string& mix, const std::string& name, bool useNarrator,
                        const sCaptionList& captions) const;
    void StopNarration() const { Raise(SoundCommand::StopNarration); }
    void OnSpeechStarted(ItemId itemId) const;
    void OnSpeechFinished(ItemId itemId) const;

    // Regions.
    void AddAmbientRegion(const sAmbientRegion& region);
    void AddSoundRegion(const sSoundRegion& region);
    /// Plays the end sounds of those that were being heard.
    void RemoveSoundRegions(cHashedString tag);
    bool HasAmbientTag(Vect2 point, cHashedString tag) const { return ComputeAmbience(point).tags.Contains(tag); }
    const cTagSet& GetCurrentAmbientTags() const { return currentAmbience.tags; }

    // Music.
    sSoundManagerState& Music() { return music; }
    void RaiseMusic(MusicCommand command, const std::string& name = {}, const std::string& parameter = {},
                    float value = 0.0f) const;
    /// Also starts it, unless ambient music has been stopped.
    void SetAmbientMusic(const std::string& name);
    void PlayAmbientMusic();
    void StopAmbientMusic();
    void ReissueMusic();

private:
    using LoopVolumes = std::map<cHashedString, float>;

    struct sEmitter
    {
        std::int32_t loopCount = 0;
        std::optional<bool> audible; ///< None until it has been evaluated.
        Replay::sSoundPlacement body;
        Replay::sSoundPlacement symbol;
        cHashedString bone;
        float losRange = 0.0f;
    };

    struct sConversation
    {
        bool active = false;
        float secondsLeft = 0.0f;
        std::set<ItemId> speakers;
        Replay::sSoundPlacement placement; ///< Of the point midway between them.
    };

    void Raise(SoundCommand command, ItemId itemId = kNoItem, const std::string& name = {}) const;
    void RaiseRegionSound(RegionSoundCommand command, cHashedString key, const std::string& name, float volume) const;

    void EvaluateEmitterBatch();
    void EvaluateEmitter(const cGameItem& item, sEmitter& emitter) const;
    void StartPeriod(const cGameItem& listener, float dt);
    void UpdateConversation(float elapsed);
    void UpdateNarration();

    sAmbientRegion ComputeAmbience(Vect2 point) const;
    void RefreshAmbience(Vect2 point);
    void UpdateLoops(Vect2 point);

    // Each emitter is evaluated about once a period, a batch of them in each tick.
    std::map<ItemId, sEmitter> emitters;
    float timer = 0.0f;
    float period = 0.0f;
    std::size_t emitterCursor = 0;
    std::size_t emitterBatchSize = 1;

    sConversation conversation;
    std::optional<Replay::sSoundPlacement> narration; ///< None while it plays centred.

    sSoundManagerState music;
    bool ambientMusicOn = true;

    std::vector<sAmbientRegion> ambientRegions;
    sAmbientRegion defaultAmbience;
    sAmbientRegion currentAmbience;
    Vect2 ambiencePoint; ///< Where the current ambience was computed.

    std::vector<sSoundRegion> soundRegions;
    LoopVolumes loopVolumes;
    std::optional<Vect2> loopPoint; ///< Where the volumes were computed; none once the regions have changed.
};

} // namespace Sim
