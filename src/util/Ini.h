#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

/// A settings file of "[section]" and "key=value" lines, in the virtual file system.
/// Names keep their case and order, and saving keeps the keys that the program does not know.
class Ini
{
public:
    /// Settings take a few hundred bytes: a larger file is damaged.
    static constexpr std::size_t kLargestFile = 64 * 1024;

    /// A missing file reads as an empty one, and so does a damaged one, after a log line.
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

    /// Keeps its entries in the order of the file, and finds them by name at once.
    struct sSection
    {
        std::string name;
        std::vector<sEntry> entries;
        std::unordered_map<std::string, std::size_t> index;
    };

    sSection& FindOrAddSection(std::string_view name);

    void Parse(std::string_view text);

    std::string path;
    std::vector<sSection> sections;
    std::unordered_map<std::string, std::size_t> sectionIndex;
};
