#include "app/CommandLine.h"

#include "util/StringUtil.h"

#include <algorithm>
#include <string_view>

cCommandLine::cCommandLine(std::span<const char* const> arguments)
{
    std::string* awaitedValue = nullptr;
    for (const std::string_view argument : arguments)
    {
        text.append(text.empty() ? "" : " ").append(argument);
        if (argument.starts_with('-'))
        {
            const std::string_view name = argument.substr(std::min(argument.find_first_not_of('-'), argument.size()));
            awaitedValue = &values[Util::ToLowerCopy(name)];
        }
        else if (awaitedValue)
        {
            *awaitedValue = argument;
            awaitedValue = nullptr;
        }
    }
}

std::optional<std::string> cCommandLine::Find(const std::string& name) const
{
    const auto found = values.find(name);
    return found != values.end() ? std::optional(found->second) : std::nullopt;
}

sStartupOptions cCommandLine::ToOptions() const
{
    sStartupOptions options;
    options.enableLog = values.contains("enablelog");
    options.windowed = values.contains("windowed");
    options.forceWindowed = values.contains("forcewindowed");
    options.noSound = values.contains("nosound");
    options.noMusic = values.contains("nomusic");
    options.noRumble = values.contains("norumble");
    options.noController = values.contains("nocontroller");
    options.noQuickSave = values.contains("noquicksave");
    return options;
}
