#include "sim/ai/Brain.h"
#include "sim/audio/SoundManager.h"
#include "sim/core/GameItemRegistry.h"
#include "sim/output/CaptionList.h"
#include "sim/scripting/NameLookup.h"
#include "sim/scripting/SoundNames.h"
#include "sim/scripting/actions/ActionKit.h"

#include <string>
#include <string_view>
#include <vector>

namespace Sim
{
namespace
{

constexpr std::string_view kVoiceMark = "<voice>";

/// "vo/<voice>/Alert" becomes "vo/Guard1/Agitated/Alert_AGT".
std::string ResolveName(const std::string& name, const cGameItem& speaker, bool useVoice, bool useAlertLevel)
{
    constexpr std::pair<const char*, const char*> kMoods[] = {
        {"/Normal", "_NRM"}, {"/Suspicious", "_SUS"}, {"/Agitated", "_AGT"}, {"/Terrorized", "_TER"}};

    std::string head = name.substr(0, name.find_last_of("/\\"));
    const std::string tail = name.substr(head.size());
    const std::string& voice = speaker.State().voice;
    if (const std::size_t mark = head.find(kVoiceMark); useVoice && !voice.empty() && mark != std::string::npos)
        head.replace(mark, kVoiceMark.size(), voice);
    if (!useAlertLevel)
        return head + tail;

    const auto level = std::size_t(speaker.GetBrain()->GetAlertLevel());
    return level < std::size(kMoods) ? head + kMoods[level].first + tail + kMoods[level].second : head;
}

struct cSpawnSoundAction final : SoundAction
{
    cSoundEvent request;
    sCaptionList captions;
    cHashedString bone;
    float losRange = 0.0f;
    bool useAlertLevel = false;
    bool useVoice = false;
    bool setDefault = false;

    static constexpr sKeyDecl kKeys[] = {
        {"action", KeyKind::Word},
        {"sound", KeyKind::Sound},
        {"paramname", KeyKind::Name},
        {"param", KeyKind::Number},
        {"mix", KeyKind::Name},
        {"usealertlevel", KeyKind::Flag},
        {"usevoice", KeyKind::Flag},
        {"setdefault", KeyKind::Flag},
        {"bone", KeyKind::Name},
        {"losrange", KeyKind::Number},
        {"caption", KeyKind::List, KeyNeed::Optional, kCaptionKeys},
    };

    void Load(ActionKeys& keys) override
    {
        using enum SoundCommand;
        request.command = None;
        keys.ReadWord("action", request.command,
                      {{"playsound", PlaySound},
                       {"playmusic", PlayMusic},
                       {"playspeech", PlaySpeech},
                       {"setmusicparam", SetMusicParameter},
                       {"pushmix", PushMix},
                       {"popmix", PopMix},
                       {"startlooping", StartLooping},
                       {"stoplooping", StopLooping},
                       {"stopallsounds", StopAllSounds},
                       {"stopallloopingsounds", StopAllLoopingSounds},
                       {"setreverb", SetReverb},
                       {"resetreverb", ResetReverb}});
        keys.Read("sound", request.name);
        keys.Read("mix", request.mixName);
        keys.Read("paramname", request.parameterName);
        keys.Read("param", request.parameterValue);
        keys.Read("usealertlevel", useAlertLevel);
        keys.Read("usevoice", useVoice);
        keys.Read("setdefault", setDefault);
        keys.Read("bone", bone);
        keys.Read("losrange", losRange);
        ReadCaptionList(captions, "caption", keys.lua);
        request.itemId = 0; // Without a subject. `kNoItem` would stand for every item.
        request.hasSymbol = bool(bone);
        request.captions = &captions;
        if (!IsPlayedAsWritten())
            return;
        NoteUnknownName(keys.lua, "sound", request.name, NamedKind::Sound);
        if (!Is(SoundCommand::StopLooping))
            NotePlayedSound(keys.lua, "playsound", "sound", request.name);
    }

    /// A name that takes the speaker's voice or alert level is known only as it plays.
    bool IsPlayedAsWritten() const
    {
        using enum SoundCommand;
        const bool isPlayed = Is(PlaySound) || Is(PlaySpeech) || Is(PlayMusic) || Is(StartLooping) || Is(StopLooping);
        return isPlayed && !useAlertLevel && request.name.find(kVoiceMark) == std::string::npos;
    }

    void DoTo(SoundManager& sounds, const Context& context) const override
    {
        const cGameItem* source = context.subject;
        cSoundEvent event = request;
        bool audible = true;
        if (source)
        {
            CountLoops(sounds, source->GetId());
            audible = Place(event, sounds, *source);
            if (!audible && !Is(SoundCommand::StartLooping))
                return;
            if (source->GetBrain())
                GiveVoice(event, sounds, *source);
        }
        if (setDefault)
            RememberMusic(sounds.Music());
        if (setDefault && Is(SoundCommand::PlayMusic))
            sounds.Music().activeCue = event.name;

        context.simulation->SendExternalEvent(event);
        if (source && Is(SoundCommand::StartLooping) && (!audible || bone))
            sounds.EvaluateEmitterNow(source->GetId());
    }

    bool Is(SoundCommand command) const { return request.command == command; }

    void CountLoops(SoundManager& sounds, ItemId itemId) const
    {
        if (Is(SoundCommand::StartLooping))
            sounds.AddLoop(itemId, bone, losRange);
        else if (Is(SoundCommand::StopLooping))
            sounds.RemoveLoop(itemId);
        else if (Is(SoundCommand::StopAllSounds) || Is(SoundCommand::StopAllLoopingSounds))
            sounds.RemoveAllEmitters();
    }

    /// False for a sound that is out of earshot.
    bool Place(cSoundEvent& event, const SoundManager& sounds, const cGameItem& source) const
    {
        event.itemId = source.GetId();
        event.position = source.GetPosition();
        if (!Is(SoundCommand::PlaySound) && !Is(SoundCommand::PlaySpeech) && !Is(SoundCommand::StartLooping))
            return true;
        const sAudibility heard = sounds.ComputeAudibility(source);
        event.filter = heard.placement.filter;
        event.distance = heard.placement.distance;
        return heard.audible;
    }

    /// Whoever speaks up breaks off the conversation that he is in.
    void GiveVoice(cSoundEvent& event, SoundManager& sounds, const cGameItem& speaker) const
    {
        const bool isSpeech = Is(SoundCommand::PlaySpeech);
        if (isSpeech && sounds.IsInConversation(speaker.GetId()))
            sounds.StopSpeechTracking();
        event.name = ResolveName(request.name, speaker, useVoice || isSpeech, useAlertLevel);
    }

    void RememberMusic(sSoundManagerState& music) const
    {
        if (Is(SoundCommand::PlayMusic) || Is(SoundCommand::SetMusicParameter))
            music.parameters[request.parameterName] = request.parameterValue;
    }
};

struct SpawnConversationAction final : SoundAction
{
    struct sLine
    {
        cHashedString speakerTag;
        float delay = 0.0f; ///< Milliseconds before the line, as the speech queue takes it.
        std::string name;
        sCaptionList captions;
    };

    float maxTime = 0.0f;
    std::vector<sLine> lines;

    static constexpr sKeyDecl kLineKeys[] = {{"tag", KeyKind::Name},
                                             {"delay", KeyKind::Number},
                                             {"line", KeyKind::Sound},
                                             {"caption", KeyKind::List, KeyNeed::Optional, kCaptionKeys}};
    static constexpr sKeyDecl kKeys[] = {{"maxtime", KeyKind::Number},
                                         {"lines", KeyKind::List, KeyNeed::Optional, kLineKeys}};

    void Load(ActionKeys& keys) override
    {
        keys.Read("maxtime", maxTime);
        for (const LuaObject& table : keys.lua["lines"].Array())
        {
            sLine& line = lines.emplace_back();
            table.Get("tag", line.speakerTag);
            table.Get("delay", line.delay);
            table.Get("line", line.name);
            NoteUnknownName(table, "line", line.name, NamedKind::Sound);
            if (line.name.find(kVoiceMark) == std::string::npos)
                NotePlayedSound(keys.lua, "playconversation", "line", line.name);
            ReadCaptionList(line.captions, "caption", table);
        }
    }

    void DoTo(SoundManager& sounds, const Context& context) const override
    {
        sounds.StopSpeechTracking();
        for (const sLine& line : lines)
        {
            const cGameItem* speaker = context.simulation->GetRegistry().FindByTag(line.speakerTag);
            if (!speaker)
                return;
            sounds.QueueSpeechLine(speaker->GetId(), line.delay, line.name, line.captions);
        }
        sounds.StartSpeechQueue(maxTime);
    }
};

struct PlayNarrationAction final : SoundAction
{
    bool useNarrator = false;
    std::string name;
    std::string mix;
    sCaptionList captions;

    static constexpr sKeyDecl kKeys[] = {{"usenarrator", KeyKind::Flag},
                                         {"eventname", KeyKind::Sound},
                                         {"mixname", KeyKind::Name},
                                         {"caption", KeyKind::List, KeyNeed::Optional, kCaptionKeys}};

    void Load(ActionKeys& keys) override
    {
        keys.Read("usenarrator", useNarrator);
        keys.Read("eventname", name);
        NoteUnknownName(keys.lua, "eventname", name, NamedKind::Sound);
        NotePlayedSound(keys.lua, "playnarration", "eventname", name);
        keys.Read("mixname", mix);
        ReadCaptionList(captions, "caption", keys.lua);
    }

    void DoTo(SoundManager& sounds, const Context&) const override
    {
        sounds.QueueNarration(mix, name, useNarrator, captions);
    }
};

struct StopNarrationAction final : SoundAction
{
    static constexpr KeyDeclarations kKeys = {};

    void DoTo(SoundManager& sounds, const Context&) const override { sounds.StopNarration(); }
};

} // namespace

void RegisterSoundActions(SimActionFactory& factory)
{
    factory.Add<cSpawnSoundAction>("playsound");
    factory.Add<SpawnConversationAction>("playconversation");
    factory.Add<PlayNarrationAction>("playnarration");
    factory.Add<StopNarrationAction>("stopnarration");
}

} // namespace Sim
