#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

/// A content folder that holds the game's lib/ and what a test writes, built into a data folder of its own as the
/// game's build builds it: a level by its compiler and the check, any other Lua file copied. The game's built data
/// lies behind it, with the item types.
class LevelBuild
{
public:
    /// The source of "levels/alley.level.lua".
    explicit LevelBuild(const std::string& source);
    ~LevelBuild();
    LevelBuild(const LevelBuild&) = delete;
    LevelBuild& operator=(const LevelBuild&) = delete;

    /// Writes a file below the content folder, creating its folders.
    void Write(const std::string& path, const std::string& text) const;
    std::vector<std::string> Errors() const;
    std::filesystem::path DataFolder() const { return root / "data"; }

private:
    std::filesystem::path root;
};

/// The first level of docs/making-a-level.md as the doc has it now, so that the doc cannot drift from what builds.
std::string FirstLevelOfTheDoc();

/// The number of the line of `source` that holds the text.
int LineOf(const std::string& source, std::string_view text);
