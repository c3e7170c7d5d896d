#pragma once

#include <cstdint>
#include <functional>
#include <string>

class LuaObject;

namespace Sim
{

/// What a name in a level's script names, where what gives it is a part of the program that the simulation does not
/// read: the sound projects give sounds, played as events, and music cues; the catalogues give the unlocks of
/// "unlockables.lua" and the commentaries of "commentary.lua".
enum class NamedKind : std::uint8_t
{
    Sound,
    MusicCue,
    Unlock,
    Commentary,
};

/// The parts that give those names, each of some of the kinds.
enum class NameGiver : std::uint8_t
{
    SoundProjects,
    Catalogues,
};

/// A giver plugs in here, before a level loads, which names it gives, and takes them out again with an empty lookup.
/// Without one every name of its kinds is good, as when the game runs without sound.
void SetNameLookup(NameGiver giver, std::function<bool(NamedKind kind, const std::string& name)> lookup);

/// Names `name`, in a table's field, as a designer's mistake when its giver does not give it. An empty name is none:
/// it plays nothing, or the default.
void NoteUnknownName(const LuaObject& table, const std::string& key, const std::string& name, NamedKind kind);

} // namespace Sim
