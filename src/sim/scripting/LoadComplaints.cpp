#include "sim/scripting/LoadComplaints.h"

#include "sim/scripting/KeyCheck.h"
#include "sim/scripting/LevelResourceContext.h"
#include "util/Log.h"

#include <algorithm>
#include <iterator>
#include <ranges>
#include <utility>

namespace Sim
{
namespace
{

thread_local cLoadComplaints* gathering = nullptr;

/// "the number 5", "the text \"left\"", "a table": what a designer wrote, as the mistake's line shows it.
std::string Describe(const LuaObject& value)
{
    switch (value.Type())
    {
    case LuaType::Nil:
        return "nothing";
    case LuaType::Bool: {
        bool flag = false;
        value.As(flag);
        return flag ? "true" : "false";
    }
    case LuaType::Number:
        return "the number " + value.AsString();
    case LuaType::String:
        return "the text \"" + value.AsString() + "\"";
    case LuaType::Table:
        return "a table";
    default:
        return "something that is neither a number, a text nor a table";
    }
}

std::string Misread(const std::string& key, const LuaObject& value, std::string_view expected)
{
    return "'" + key + "' must be " + std::string(expected) + ", found " + Describe(value);
}

std::string NoFileGives(const std::string& key, std::string_view kind, const std::string& name)
{
    const std::string found = name.empty() ? "nothing" : "\"" + name + "\", which no file gives";
    return "'" + key + "' must be the name of " + std::string(kind) + ", found " + found;
}

} // namespace

/// Hears the fields of the script's tables on the gathering's behalf.
class cLoadComplaints::cFieldListener final : public cLuaFieldListener
{
public:
    cFieldListener(const LuaObject& script, cLoadComplaints& complaints)
        : cLuaFieldListener(script), complaints(complaints)
    {
    }

private:
    void OnMisread(const LuaObject& table, const std::string& key, const LuaObject& value,
                   const char* expected) override
    {
        // Some fields may be of either of two kinds, and their loaders try one getter and then the other.
        if (!complaints.reads.contains({table.Identity(), key}))
            complaints.Note(table, key, Misread(key, value, expected), true);
    }

    void OnRead(const LuaObject& table, const std::string& key) override
    {
        complaints.reads.emplace(table.Identity(), key);
        std::erase_if(complaints.Open(), [&](const sMistake& mistake) {
            return mistake.isMisread && mistake.table == table.Identity() && mistake.key == key;
        });
    }

    cLoadComplaints& complaints;
};

cLoadComplaints::cLoadComplaints() : outer(std::exchange(gathering, this)) {}

cLoadComplaints::cLoadComplaints(const LuaObject& script)
    : outer(std::exchange(gathering, this)), listener(std::make_unique<cFieldListener>(script, *this))
{
}

cLoadComplaints::~cLoadComplaints()
{
    gathering = outer;
}

std::string cLoadComplaints::Take()
{
    place.clear();
    std::vector<std::string> reasons = std::exchange(lines, {});
    if (reasonsEnd)
        reasons.resize(std::min(*reasonsEnd, reasons.size()));
    reasonsEnd.reset();
    std::string joined;
    for (const std::string& line : reasons)
        joined.append(joined.empty() ? "" : "; ").append(line);
    return joined;
}

void cLoadComplaints::Note(std::string_view reason)
{
    if (gathering)
        gathering->lines.emplace_back(reason);
}

void cLoadComplaints::NotePlace(std::string_view place)
{
    if (!gathering)
        return;
    if (!gathering->reasonsEnd)
        gathering->reasonsEnd = gathering->lines.size();
    if (gathering->place.empty() && !place.empty())
        gathering->place = place;
}

bool cLoadComplaints::NoteMistake(const LuaObject& table, const std::string& key, std::string mistake)
{
    if (!gathering || !gathering->listener || !gathering->listener->Hears(table))
        return false;
    gathering->Note(table, key, std::move(mistake), false);
    return true;
}

bool cLoadComplaints::NoteMisread(const LuaObject& table, const std::string& key, std::string_view expected)
{
    return NoteMistake(table, key, Misread(key, table[key], expected));
}

bool cLoadComplaints::NoteNoFileGives(const LuaObject& table, const std::string& key, std::string_view kind,
                                      const std::string& name)
{
    return NoteMistake(table, key, NoFileGives(key, kind, name));
}

void cLoadComplaints::Restate(const LuaObject& table, const std::string& key, std::string_view kind,
                              const std::string& name)
{
    if (!gathering || !gathering->listener || !gathering->listener->Hears(table))
        return;
    const std::vector<sEntry>& around = gathering->entries;
    const std::string label = around.empty() || around.back().label.empty() ? "" : around.back().label + ": ";
    gathering->lines.assign(1, label + NoFileGives(key, kind, name));
}

void cLoadComplaints::Note(const LuaObject& table, const std::string& key, std::string text, bool isMisread)
{
    std::vector<sMistake>& open = Open();
    const auto same = std::ranges::find_if(
        open, [&](const sMistake& mistake) { return mistake.table == table.Identity() && mistake.key == key; });
    if (same == open.end())
        open.push_back(
            {table.Identity(), key, entries.empty() ? "" : entries.back().label, std::move(text), isMisread});
    else
        *same = {same->table, key, same->label, std::move(text), isMisread && same->isMisread};
}

void cLoadComplaints::Name(std::vector<sMistake>& mistakes, std::string_view where)
{
    for (const sMistake& mistake : std::exchange(mistakes, {}))
    {
        std::string line(where);
        line.append(": ").append(mistake.label.empty() ? "" : mistake.label + ": ").append(mistake.text);
        Tell(std::move(line));
    }
}

void cLoadComplaints::Tell(std::string line)
{
    if (!told.insert(line).second)
        return;
    LogInfo(LogChannel::Game, "%s", line.c_str());
    // Logged for the player of the level; not a reason why some table around it fails to load.
    if (!lines.empty() && lines.back() == line)
        lines.pop_back();
    named.push_back(std::move(line));
}

void cLoadComplaints::CheckKeys(const sEntry& entry, KeyDeclarations declared)
{
    const auto isNamed = [&](const LuaObject& table, const std::string& key) { return IsNamed(table, key); };
    for (sKeyMistake& mistake : CheckDeclaredKeys(entry.table, declared, entry.kindKey, PlaceAround(), isNamed))
        Tell(mistake.place + ": " + entry.label + ": " + mistake.text);
}

bool cLoadComplaints::IsNamed(const LuaObject& table, const std::string& key) const
{
    return std::ranges::any_of(entries.back().mistakes, [&](const sMistake& mistake) {
        return mistake.table == table.Identity() && mistake.key == key;
    });
}

std::string cLoadComplaints::PlaceAround() const
{
    const auto withPlace =
        std::ranges::find_if(entries | std::views::reverse, [](const sEntry& entry) { return !entry.place.empty(); });
    return withPlace == entries.rend() ? "" : withPlace->place;
}

std::vector<std::string> cLoadComplaints::TakeMistakes(std::string_view place)
{
    Name(unplaced, place);
    reads.clear();
    return std::exchange(named, {});
}

cLoadComplaints::cEntry::cEntry(const LuaObject& table, std::string_view label, std::string_view kindKey)
    : gathering(Sim::gathering && Sim::gathering->listener && Sim::gathering->listener->Hears(table) ? Sim::gathering
                                                                                                     : nullptr)
{
    if (!gathering)
        return;
    const std::vector<sEntry>& around = gathering->entries;
    const std::string name = label.empty() && !around.empty() ? around.back().label : std::string(label);
    gathering->entries.push_back({name, table.GetString(kSourceKey), {}, table, !label.empty(), kindKey});
}

void cLoadComplaints::cEntry::Loaded(KeyDeclarations declared) const
{
    if (gathering && gathering->entries.back().isLabelled)
        gathering->CheckKeys(gathering->entries.back(), declared);
}

cLoadComplaints::cEntry::~cEntry()
{
    if (!gathering)
        return;
    sEntry entry = std::move(gathering->entries.back());
    gathering->entries.pop_back();
    if (!entry.place.empty())
        gathering->Name(entry.mistakes, entry.place);
    else
        std::ranges::move(entry.mistakes, std::back_inserter(gathering->Open()));
}

} // namespace Sim
