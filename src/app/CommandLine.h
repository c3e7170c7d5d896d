#pragma once

#include "util/StartupOptions.h"

#include <map>
#include <optional>
#include <span>
#include <string>

/// The program's arguments as pairs of a dash-prefixed name and a value, which may be empty.
class cCommandLine
{
public:
    explicit cCommandLine(std::span<const char* const> arguments);

    /// Names are given in lower case, without the dash.
    std::optional<std::string> Find(const std::string& name) const;
    sStartupOptions ToOptions() const;

    const std::string& GetText() const { return text; }

private:
    std::map<std::string, std::string> values;
    std::string text;
};
