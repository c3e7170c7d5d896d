#pragma once

#include <cstdint>
#include <functional>
#include <string>

class LuaObject;

namespace Sim
{

/// What a sound's name in a level names: a sound of the projects, played as an event, or a music cue.
enum class SoundKind : std::uint8_t
{
    Event,
    Cue,
};

/// The sound system, which the simulation does not know, plugs in here what names its projects give, and takes it
/// out again with an empty one. Without one every name is good, as when the game runs without sound.
void SetSoundNameLookup(std::function<bool(SoundKind kind, const std::string& name)> lookup);

/// Names a sound in a table's field that no project gives as a designer's mistake. An empty name is none: it plays
/// nothing, or the default.
void NoteUnknownSound(const LuaObject& table, const std::string& key, const std::string& name, SoundKind kind);

} // namespace Sim
