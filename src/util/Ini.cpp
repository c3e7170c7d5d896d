#include "util/Ini.h"

#include "util/FileSystem.h"
#include "util/StringUtil.h"

#include <algorithm>
#include <memory>

namespace
{

std::string_view Trim(std::string_view text)
{
    constexpr std::string_view kBlanks = " \t\r\n";
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

auto* FindNamed(auto& list, std::string_view name)
{
    const auto found = std::ranges::find_if(list, [name](const auto& element) { return element.name == name; });
    return found == list.end() ? nullptr : std::to_address(found);
}

template <class T>
T& FindOrAdd(std::vector<T>& list, std::string_view name)
{
    T* found = FindNamed(list, name);
    return found ? *found : list.emplace_back(T{std::string(name), {}});
}

} // namespace

Ini::Ini(std::string filePath) : path(std::move(filePath))
{
    Parse(Util::LoadFile(path).Text());
}

bool Ini::HasSection(std::string_view section) const
{
    return FindNamed(sections, section) != nullptr;
}

std::string Ini::GetValue(std::string_view section, std::string_view key) const
{
    const sSection* found = FindNamed(sections, section);
    const sEntry* entry = found ? FindNamed(found->entries, key) : nullptr;
    return entry ? entry->value : std::string();
}

void Ini::SetValue(std::string_view section, std::string_view key, std::string_view value)
{
    FindOrAdd(FindOrAdd(sections, section).entries, key).value = value;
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
            FindOrAdd(sections, section);
        }
        else if (const std::size_t equals = line.find('='); equals != std::string_view::npos)
            SetValue(section, Trim(line.substr(0, equals)), Trim(line.substr(equals + 1)));
    }
}
