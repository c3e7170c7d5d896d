#include "util/Ini.h"

#include "util/FileSystem.h"
#include "util/Log.h"
#include "util/StringUtil.h"

#include <algorithm>

namespace
{

std::string_view Trim(std::string_view text)
{
    constexpr std::string_view kBlanks = " \t\r\n";
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

template <class T>
T& FindOrAdd(std::vector<T>& list, std::unordered_map<std::string, std::size_t>& index, std::string_view name)
{
    const auto [found, added] = index.try_emplace(std::string(name), list.size());
    if (added)
        list.push_back(T{std::string(name), {}});
    return list[found->second];
}

} // namespace

Ini::Ini(std::string filePath) : path(std::move(filePath))
{
    const Util::FileData file = Util::LoadFile(path);
    if (file.Size() <= kLargestFile)
        Parse(file.Text());
    else
        LogError(LogChannel::Game, "Ini( '%s' ) -- the file is damaged: it is larger than %zu bytes; defaults are used",
                 path.c_str(), kLargestFile);
}

bool Ini::HasSection(std::string_view section) const
{
    return sectionIndex.contains(std::string(section));
}

std::string Ini::GetValue(std::string_view section, std::string_view key) const
{
    const auto found = sectionIndex.find(std::string(section));
    if (found == sectionIndex.end())
        return {};
    const sSection& entries = sections[found->second];
    const auto entry = entries.index.find(std::string(key));
    return entry == entries.index.end() ? std::string() : entries.entries[entry->second].value;
}

void Ini::SetValue(std::string_view section, std::string_view key, std::string_view value)
{
    sSection& entries = FindOrAddSection(section);
    FindOrAdd(entries.entries, entries.index, key).value = value;
}

Ini::sSection& Ini::FindOrAddSection(std::string_view name)
{
    return FindOrAdd(sections, sectionIndex, name);
}

bool Ini::Save() const
{
    std::string text;
    for (const sSection& section : sections)
    {
        text += "[" + section.name + "]\r\n";
        for (const sEntry& entry : section.entries)
            text += entry.name + "=" + entry.value + "\r\n";
    }
    return Util::SaveFile(path, text);
}

void Ini::Parse(std::string_view text)
{
    std::string_view section;
    for (const std::string_view rawLine : Util::Split(text, "\r\n"))
    {
        const std::string_view line = Trim(rawLine);
        if (line.starts_with('[') && line.ends_with(']'))
        {
            section = Trim(line.substr(1, line.size() - 2));
            FindOrAddSection(section);
        }
        else if (const std::size_t equals = line.find('='); equals != std::string_view::npos)
            SetValue(section, Trim(line.substr(0, equals)), Trim(line.substr(equals + 1)));
    }
}
