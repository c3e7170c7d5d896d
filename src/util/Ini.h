#pragma once

#include <string>
#include <string_view>
#include <vector>

/// A settings file of "[section]" and "key=value" lines, in the virtual file system.
/// Names keep their case and order, and saving keeps the keys that the program does not know.
class Ini
{
public:
    /// A missing file reads as an empty one.
    explicit Ini(std::string path);

    bool HasSection(std::string_view section) const;
    /// Empty when the section or the key is missing.
    std::string GetValue(std::string_view section, std::string_view key) const;
    void SetValue(std::string_view section, std::string_view key, std::string_view value);

    /// Writes the whole file back.
    [[nodiscard]] bool Save() const;

private:
    struct sEntry
    {
        std::string name;
        std::string value;
    };

    struct sSection
    {
        std::string name;
        std::vector<sEntry> entries;
    };

    void Parse(std::string_view text);

    std::string path;
    std::vector<sSection> sections;
};
