#include "sim/scripting/SoundNames.h"

#include "sim/scripting/LevelResourceContext.h"
#include "util/LuaObject.h"

#include <utility>

namespace Sim
{
namespace
{

/// Set before a level loads, and only read while it loads.
std::function<void(const sPlayedSound&)> playedSoundListener;

} // namespace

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
