#include "sim/scripting/NameLookup.h"

#include "sim/scripting/LoadComplaints.h"
#include "util/LuaObject.h"

#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

namespace Sim
{
namespace
{

/// Set before a level loads, and only read while it loads; one for each giver.
std::array<std::function<bool(NamedKind, const std::string&)>, 2> nameLookups;

NameGiver GiverOf(NamedKind kind)
{
    return kind == NamedKind::Sound || kind == NamedKind::MusicCue ? NameGiver::SoundProjects : NameGiver::Catalogues;
}

/// What the field must name, in a designer's words, by kind.
constexpr std::array<std::string_view, 4> kNamed = {"a sound", "a music cue", "an unlock", "a commentary"};

} // namespace

void SetNameLookup(NameGiver giver, std::function<bool(NamedKind kind, const std::string& name)> lookup)
{
    nameLookups[std::size_t(giver)] = std::move(lookup);
}

void NoteUnknownName(const LuaObject& table, const std::string& key, const std::string& name, NamedKind kind)
{
    const auto& lookup = nameLookups[std::size_t(GiverOf(kind))];
    if (!name.empty() && lookup && !lookup(kind, name))
        cLoadComplaints::NoteNoFileGives(table, key, kNamed[std::size_t(kind)], name);
}

} // namespace Sim
