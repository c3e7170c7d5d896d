#include "sim/scripting/SoundNames.h"

#include "sim/scripting/LevelResourceContext.h"
#include "sim/scripting/LoadComplaints.h"

#include <utility>

namespace Sim
{
namespace
{

/// Set before a level loads, and only read while it loads.
std::function<bool(SoundKind, const std::string&)> soundNameLookup;
std::function<void(const sPlayedSound&)> playedSoundListener;

} // namespace

void SetSoundNameLookup(std::function<bool(SoundKind kind, const std::string& name)> lookup)
{
    soundNameLookup = std::move(lookup);
}

void NoteUnknownSound(const LuaObject& table, const std::string& key, const std::string& name, SoundKind kind)
{
    if (!name.empty() && soundNameLookup && !soundNameLookup(kind, name))
        cLoadComplaints::NoteNoFileGives(table, key, kind == SoundKind::Cue ? "a music cue" : "a sound", name);
}

void SetPlayedSoundListener(std::function<void(const sPlayedSound& sound)> listener)
{
    playedSoundListener = std::move(listener);
}

void NotePlayedSound(const LuaObject& table, std::string_view label, const std::string& key, const std::string& name)
{
    if (!playedSoundListener || name.empty())
        return;
    if (std::string place = table.GetString(kSourceKey); !place.empty())
        playedSoundListener({std::move(place), std::string(label), key, name});
}

} // namespace Sim
