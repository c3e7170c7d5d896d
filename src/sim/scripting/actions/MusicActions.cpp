// The level's background: its music, its ambience and its sound regions.

#include "sim/audio/SoundManager.h"
#include "sim/core/ResourceHandle.h"
#include "sim/scripting/NameLookup.h"
#include "sim/scripting/SoundNames.h"
#include "sim/scripting/actions/ActionKit.h"
#include "util/Log.h"

#include <string>

namespace Sim
{
namespace
{

/// Keeps a sound's data loaded, if there is a sound.
cResourceHandle Preload(const std::string& sound)
{
    cResourceHandle data;
    if (!sound.empty())
        data.Set(ResourceKind::Sound, sound);
    return data;
}

struct PlayMusicAction final : SoundAction
{
    MusicCommand command = MusicCommand::None;
    bool isDefault = false; ///< What it sets is what a restore, or "resettodefault", goes back to.
    std::string name;
    std::string parameter;
    float value = 0.0f;
    cResourceHandle data;

    /// `music` is a music cue for "playactive" and a sound for "setambient" and "playambient".
    static constexpr sKeyDecl kKeys[] = {{"action", KeyKind::Word},
                                         {"default", KeyKind::Flag},
                                         {"music", KeyKind::Any},
                                         {"paramname", KeyKind::Name},
                                         {"paramvalue", KeyKind::Number}};

    void Load(ActionKeys& keys) override
    {
        keys.ReadExactWord("action", command,
                           {{"playactive", MusicCommand::Play},
                            {"stopactive", MusicCommand::Stop},
                            {"setambient", MusicCommand::SetAmbient},
                            {"playambient", MusicCommand::PlayAmbient},
                            {"stopambient", MusicCommand::StopAmbient},
                            {"setparameter", MusicCommand::SetParameter},
                            {"resettodefault", MusicCommand::ResetToDefault}});
        keys.Read("default", isDefault);
        keys.Read("music", name);
        keys.Read("paramname", parameter);
        keys.Read("paramvalue", value);
        if (command == MusicCommand::PlayAmbient)
            data = Preload(name);
        if (command == MusicCommand::Play)
            NoteUnknownName(keys.lua, "music", name, NamedKind::MusicCue);
        else if (command == MusicCommand::SetAmbient || command == MusicCommand::PlayAmbient)
            NoteUnknownName(keys.lua, "music", name, NamedKind::Sound);
        // As a checkpoint's ambient music, it plays at once while ambient music is on, and loads nothing.
        if (command == MusicCommand::SetAmbient)
            NotePlayedSound(keys.lua, "playmusic", "music", name);
    }

    void DoTo(SoundManager& sounds, const Context&) const override
    {
        switch (command)
        {
        case MusicCommand::Play:
            return PlayActive(sounds);
        case MusicCommand::SetAmbient:
            sounds.SetAmbientMusic(name);
            return LogInfo(LogChannel::Sound, "Setting ambient music from action: %s", name.c_str());
        case MusicCommand::PlayAmbient:
            if (!name.empty())
                sounds.SetAmbientMusic(name);
            sounds.PlayAmbientMusic();
            return LogInfo(LogChannel::Sound, "Playing ambient music from action: %s", name.c_str());
        case MusicCommand::StopAmbient:
            sounds.StopAmbientMusic();
            return LogInfo(LogChannel::Sound, "Stopping ambient music from action");
        case MusicCommand::ResetToDefault:
            return sounds.ReissueMusic();
        case MusicCommand::SetParameter:
            RememberParameter(sounds.Music());
            [[fallthrough]];
        default:
            return sounds.RaiseMusic(command, name, parameter, value);
        }
    }

    void PlayActive(SoundManager& sounds) const
    {
        sSoundManagerState& music = sounds.Music();
        RememberParameter(music);
        if (isDefault && !name.empty())
            music.activeCue = name;
        sounds.RaiseMusic(command, name.empty() ? music.activeCue : name, parameter, value);
    }

    void RememberParameter(sSoundManagerState& music) const
    {
        if (isDefault && !parameter.empty())
            music.parameters[parameter] = value;
    }
};

struct SpawnAmbientRegionAction final : SoundAction
{
    sAmbientRegion region;
    cResourceHandle data;

    static constexpr sKeyDecl kKeys[] = {
        {"setsound", KeyKind::Flag}, {"setreverb", KeyKind::Flag}, {"setdefault", KeyKind::Flag},
        {"sound", KeyKind::Sound},   {"reverb", KeyKind::Name},    {"priority", KeyKind::Number},
        {"tags", KeyKind::Names},    {"region", KeyKind::Region},
    };

    void Load(ActionKeys& keys) override
    {
        region.Load(keys.lua);
        data = Preload(region.sound);
        if (region.setSound)
            NoteUnknownName(keys.lua, "sound", region.sound, NamedKind::Sound);
    }

    void DoTo(SoundManager& sounds, const Context&) const override { sounds.AddAmbientRegion(region); }
};

struct SpawnSoundRegionAction final : SoundAction
{
    sSoundRegion region;
    cResourceHandle loopData;
    cResourceHandle endData;

    static constexpr sKeyDecl kKeys[] = {
        {"sound", KeyKind::Sound},  {"endsound", KeyKind::Sound}, {"region", KeyKind::Region},
        {"tags", KeyKind::Names},   {"voltl", KeyKind::Number},   {"voltr", KeyKind::Number},
        {"volbl", KeyKind::Number}, {"volbr", KeyKind::Number},
    };

    void Load(ActionKeys& keys) override
    {
        region.Load(keys.lua);
        loopData = Preload(region.sound);
        endData = Preload(region.endSound);
        NoteUnknownName(keys.lua, "sound", region.sound, NamedKind::Sound);
        NoteUnknownName(keys.lua, "endsound", region.endSound, NamedKind::Sound);
    }

    void DoTo(SoundManager& sounds, const Context&) const override { sounds.AddSoundRegion(region); }
};

struct RemoveSoundRegionAction final : SoundAction
{
    cHashedString tag;

    static constexpr sKeyDecl kKeys[] = {{"tag", KeyKind::Name}};

    void Load(ActionKeys& keys) override { keys.Read("tag", tag); }
    void DoTo(SoundManager& sounds, const Context&) const override { sounds.RemoveSoundRegions(tag); }
};

} // namespace

void RegisterMusicActions(SimActionFactory& factory)
{
    factory.Add<PlayMusicAction>("playmusic");
    factory.Add<SpawnAmbientRegionAction>("spawnambientregion");
    factory.Add<SpawnSoundRegionAction>("spawnsoundregion");
    factory.Add<RemoveSoundRegionAction>("removesoundregion");
}

} // namespace Sim
