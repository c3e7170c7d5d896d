#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// A content folder that holds the game's lib/ and what a test writes, built into a data folder of its own as the
/// game's build builds it: a level by its compiler and the check, a full-screen effect by its compiler, any other Lua
/// file copied. The game's built data
/// lies behind it, with the item types.
/// A level of a table of them, and the error that the build stops at it with; empty for one that builds.
struct sRowLevel
{
    std::string source;
    std::string error;
};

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
    /// The errors in order, to compare with those expected of a table of levels, which one build makes in any order.
    std::vector<std::string> SortedErrors() const;
    /// Writes the level of each of `rows` rows of a table as RowLevel(row), so that one build makes them all, and gives
    /// the errors expected of them in order.
    std::vector<std::string> WriteRows(
        std::size_t rows, const std::function<sRowLevel(std::size_t row, const std::string& file)>& level) const;
    std::filesystem::path DataFolder() const { return root / "data"; }

private:
    std::filesystem::path root;
};

/// The first level of docs/making-a-level.md as the doc has it now, so that the doc cannot drift from what builds.
std::string FirstLevelOfTheDoc();

/// The level that row `row` of a table of mistakes is written as, so that one build makes them all:
/// "levels/row3.level.lua".
std::string RowLevel(std::size_t row);

/// The number of the line of `source` that holds the text.
int LineOf(const std::string& source, std::string_view text);

/// A designer's mistake in a level: `line` of its source replaced by `edit` (empty: removed), or with `edit` added
/// after it when `added` is set.
struct sLevelMistake
{
    const char* what;
    const char* line;
    const char* edit;
    bool added;
    /// The reason, as the compiler or the game's loader gives it.
    const char* reason;
    /// The line that the error names: 0 for the edited one, 1 for the one after it, -1 for none.
    int reportedAt = 0;
};

/// The source of "levels/alley.level.lua" with the mistake made in it.
std::string WithMistake(std::string source, const sLevelMistake& mistake);
/// Where the build names the mistake: "levels/alley.level.lua:14", or the file alone.
std::string PlaceOf(const std::string& source, const sLevelMistake& mistake);
