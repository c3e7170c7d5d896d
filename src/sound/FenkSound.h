#pragma once

#include "platform/audio/Types.h"
#include "sim/core/ItemId.h"
#include "sim/output/CaptionList.h"
#include "sim/output/SoundPlacement.h"
#include "sim/scripting/NameLookup.h"
#include "sound/MixStack.h"
#include "sound/SpeechController.h"
#include "util/HashedString.h"
#include "util/Singleton.h"

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Audio
{
class Category;
class EventSystem;
} // namespace Audio

/// The sound system: everything that the game plays goes through it. Safe from any thread. What fails is logged and
/// otherwise ignored.
class FenkSound : public cSingleton<FenkSound>
{
public:
    using Placement = Replay::sSoundPlacement;
    /// The speaker is `kNoItem` for an entry of the event queue.
    using SpeechCallback = std::function<void(Sim::ItemId speaker, const std::string& eventName)>;

    enum class Queue
    {
        Speech, ///< Conversations.
        Event,  ///< Narration.
    };

    /// Loaded at the start, unless sound is off, and kept: what the front end, the HUD and the shop play.
    static constexpr std::array<const char*, 4> kBaseGroups = {"tovak/HUD", "tovak/GUI", "tovak/MUSIC",
                                                               "tovak/Ambience/Amb_shop"};

    /// The project of the downloadable content: until a package supplies it, its groups are simply not there.
    static constexpr std::string_view kDownloadableProject = "tovak_DLC/";

    /// Runs silently, but on time, when the output cannot be opened.
    explicit FenkSound(Audio::Output output);
    ~FenkSound();

    /// Skips the frame while another thread is in the sound system.
    void Update(float dt, Vect2 listener, Vect2 viewHalfExtent);
    /// Everything but the category "HUD".
    void StopAll();
    /// Not covered by the lock.
    Audio::EventSystem& GetSystem() const { return *system; }

    // Data. These return true even when they log a failure. `owner` is 0 or the id of a content package.
    bool LoadProject(const std::string& path, std::uint32_t owner);
    bool UnloadProject(std::uint32_t owner);
    /// The mixes and the cooldowns of speech.
    void LoadDefinitions();
    /// A group in the background, or else one event at once.
    bool LoadGroup(const std::string& name);
    void UnloadGroup(const std::string& name);
    /// For when a further project has added to the loaded groups.
    void ReloadGroups();
    /// Whether a loaded project gives the sound or cue. Before any project is loaded every name is given, and so is
    /// one of the downloadable project, which a package may yet supply.
    bool Gives(Sim::NamedKind kind, const std::string& name) const;

    // Volumes. A category plays at its level, times the player's setting, times the muffle.
    void SetEffectsVolume(float volume);
    void SetMusicVolume(float volume);
    void SetMuffle(float value);
    void FadeMuffle(float target, float seconds);
    float GetMuffle() const;
    /// Where the last fade was headed.
    float GetMuffleTarget() const;
    void SetCategoryVolume(const std::string& name, float level);
    /// The product of the three. Leaves `volume` alone when there is no such category.
    void GetCategoryVolume(const std::string& name, float& volume) const;
    void SetCategoryPaused(const std::string& name, bool paused);

    // Mixes and reverb.
    void PushMix(const std::string& name);
    void PopMix(const std::string& name);
    /// Pops every mix and fades back to "normal".
    void ResetMixes();
    /// The preset comes back whenever a mix names none.
    void SetReverb(const std::string& preset);
    void ClearReverb();
    /// Without remembering it.
    void SetAudioReverb(const std::string& preset);

    // Events that play once and are forgotten.
    void PlayEvent(const std::string& name);
    void PlayEventWithVolume(const std::string& name, float volume);
    void PlayEventAt(const std::string& name, const Placement& placement);

    /// Replaces the event held under the key; an empty name only stops it.
    void PlayKeyedEvent(cHashedString key, const std::string& name);
    void StopKeyedEvent(cHashedString key);
    /// Whether an event was ever started under the key.
    bool HasKeyedEvent(cHashedString key) const;
    void SetKeyedEventParameter(cHashedString key, const std::string& parameter, float value);

    // Loops on items, at most one of each name on each item.
    void StartItemEvent(Sim::ItemId item, const std::string& name, const Placement& placement, bool followsSymbol);
    void StopItemEvent(const std::string& name, Sim::ItemId item);
    void PauseItemEvents(Sim::ItemId item);
    void ResumeItemEvents(Sim::ItemId item);
    void ReleaseItemEvents(Sim::ItemId item);
    void UpdateItemEvents(Sim::ItemId item, const Placement& body, const Placement& symbol);
    /// Every keyed event and every item's loops.
    void StopAllEvents();

    /// The cue that is playing goes on.
    void PlayMusicCue(const std::string& name);
    void StopMusic();
    void SetMusicParameter(const std::string& name, float value);

    // Speech. A line pushes its mix, if it names one, for as long as it plays. `captions` may be null.
    void SetSpeechCallbacks(SpeechCallback onStart, SpeechCallback onEnd);
    void PlaySpeech(const sCaptionList* captions, const std::string& mix, Sim::ItemId speaker, const std::string& name,
                    const Placement& placement);
    void StopSpeech(Sim::ItemId speaker);
    /// The speech queue is silent until it is given a position.
    void QueueSpeech(Sim::ItemId speaker, std::int32_t delayMs, const std::string& name, const sCaptionList* captions);
    void SetSpeechQueuePosition(const Placement& placement);
    bool SpeechQueueHasSpeaker(Sim::ItemId speaker) const;
    void ReleaseSpeechQueue();
    void QueueEvent(const std::string& mix, const sCaptionList* captions, const std::string& name, bool notPositional,
                    std::int32_t delayMs);
    void ReleaseEventQueue();
    /// Whether an entry of that name waits in the event queue or is the one it plays.
    bool HasQueuedEvent(const std::string& name) const;
    void UpdateQueuePosition(Queue queue, const Placement& placement, bool positional);

    /// Null clears them.
    void SetCaptions(const sCaptionList* captions);
    LocString GetCurrentCaption() const;
    /// Captions wait while the category "voice" is paused.
    bool IsVoicePaused() const;

private:
    using Lock = std::lock_guard<std::recursive_mutex>;

    struct sProjectRecord
    {
        std::uint32_t owner;
        Audio::ProjectId id;
    };

    struct sMuffleFade
    {
        float start = 1.0f;
        float target = 1.0f;
        float clock = 0.0f;
        float duration = 0.0f; ///< 0 while there is no fade.
    };

    struct sItemEvent
    {
        cHashedString name;
        Audio::EventId event;
        bool followsSymbol;
    };

    /// A line that is queued or playing.
    struct sEventInstance
    {
        Sim::ItemId owner;
        sCaptionList captions;
        std::string mix;
        bool notPositional;
        std::string name;
    };

    struct sQueueSlot
    {
        Audio::QueueId queue = Audio::QueueId::None;
        Placement placement;
        bool notPositional = false;
        std::deque<sEventInstance> pending; ///< One for each entry that the queue has not reached.
    };

    /// Both say nothing under "nosound", where nothing is loaded and no sound is meant to play.
    static void LogResult(Audio::Result result, const std::string& name);
    /// "Could not play" and the like, before the sound's name.
    static void LogNotPlayed(const char* what, const std::string& name);

    bool InitAudio(Audio::Output output);
    void ShutdownAudio();
    cMixStack::sCallbacks BindMixStack();

    Audio::Category* FindCategory(const std::string& name) const;
    void GetCategoryLevel(const std::string& name, float& level) const;
    void UpdateMuffleFade(float dt);
    void ApplyMixReverb(const std::string& preset);

    /// No event when it fails.
    Audio::EventId CreateEvent(const std::string& name);
    Audio::EventId CreateOneShot(const std::string& name);
    void StartAndRelease(Audio::EventId event);
    void StopAndRelease(Audio::EventId event);
    void SetParameter(Audio::EventId event, std::string_view name, float value);
    void SetEventPanDistanceFilter(Audio::EventId event, float pan, float filter, float distance);
    void Place(Audio::EventId event, const Placement& placement);
    const std::vector<sItemEvent>& GetItemEvents(Sim::ItemId item) const;

    bool TryStartCooldown(const std::string& eventName);
    void BeginLine(Audio::EventId event, const sEventInstance& line);
    void FinishStoppedLines(Sim::ItemId speaker);
    void OnEventFinished(Audio::EventId event);
    void OpenQueue(sQueueSlot& slot, bool paused);
    void Enqueue(sQueueSlot& slot, sEventInstance line, std::int32_t delayMs);
    void ReleaseQueue(sQueueSlot& slot);
    void OnQueueEntry(sQueueSlot& slot, Audio::EventId event);
    void PlaceQueueEvent(const sQueueSlot& slot, Audio::EventId event, bool centred);

    mutable std::recursive_mutex mutex;
    std::unique_ptr<Audio::EventSystem> system;
    std::vector<sProjectRecord> projects;
    std::set<std::string> loadedGroups;
    bool hasMusicSystem = false; ///< From the first attempt to load a project.
    Vect2 listener;
    Vect2 viewHalfExtent;

    cMixStack mixStack{BindMixStack()};
    std::map<std::string, float> categoryLevels;
    float effectsVolume = 1.0f;
    float musicVolume = 1.0f;
    float muffle = 1.0f;
    sMuffleFade muffleFade;
    std::string rememberedReverb;

    std::map<cHashedString, Audio::EventId> keyedEvents;
    std::map<Sim::ItemId, std::vector<sItemEvent>> itemEvents;

    SpeechController speechController;
    SpeechCallback onSpeechStart;
    SpeechCallback onSpeechEnd;
    std::map<Sim::ItemId, Audio::EventId> speechLines; ///< Each speaker's direct line.
    std::map<Audio::EventId, sEventInstance> startedLines;
    sQueueSlot speechQueue;
    sQueueSlot eventQueue;

    sCaptionList currentCaptions;
    Audio::EventId captionedLine = Audio::EventId::None;
    float captionClock = 0.0f;
    bool voicePaused = false;
};
