#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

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

/// A sound that a level's script plays by the name that it gives, from data that it does not load itself: the game
/// plays it only while some item type of the level, or an action that plays the same name, keeps its sound group
/// loaded.
struct sPlayedSound
{
    std::string place; ///< Of the action or checkpoint: "levels/alley.level.lua:21".
    std::string label; ///< "playsound"
    std::string key;   ///< "sound"
    std::string name;
};

/// The content build plugs in here what hears those sounds while it loads a level, and takes it out again with an
/// empty one.
void SetPlayedSoundListener(std::function<void(const sPlayedSound& sound)> listener);

/// Tells the listener of a sound played from a table of a level's script, one with a source line. An empty name plays
/// nothing.
void NotePlayedSound(const LuaObject& table, std::string_view label, const std::string& key, const std::string& name);

} // namespace Sim
