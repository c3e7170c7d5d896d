#include "sim/scripting/SoundNames.h"

#include "sim/scripting/LoadComplaints.h"

#include <utility>

namespace Sim
{
namespace
{

/// Set before a level loads, and only read while it loads.
std::function<bool(SoundKind, const std::string&)> soundNameLookup;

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

} // namespace Sim
