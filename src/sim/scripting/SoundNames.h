#pragma once

#include <functional>
#include <string>
#include <string_view>

class LuaObject;

namespace Sim
{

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
