#include "support/Folders.h"
#include "support/sim/LevelBuild.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{

/// A fenced block of a guide: the language that its fence names, and where it begins.
struct sDocBlock
{
    std::string place;
    std::string language;
    std::string text;
};

std::vector<sDocBlock> BlocksOf(const std::string& doc)
{
    std::ifstream file(std::filesystem::path(ContentFolder()).parent_path() / doc);
    if (!file)
        throw std::runtime_error("cannot read " + doc);
    std::vector<sDocBlock> blocks;
    bool inside = false;
    std::size_t indent = 0;
    int number = 0;
    for (std::string line; std::getline(file, line);)
    {
        ++number;
        const std::size_t start = line.find_first_not_of(' ');
        if (start != std::string::npos && line.compare(start, 3, "```") == 0)
        {
            if (!inside)
                blocks.push_back({doc + ":" + std::to_string(number), line.substr(start + 3), ""});
            inside = !inside;
            indent = start;
        }
        else if (inside)
            // A block inside a list is indented with its item.
            blocks.back().text += line.substr(std::min(indent, line.size())) + "\n";
    }
    return blocks;
}

/// Whether a block is the build's own output: each of its lines names a level.
bool IsBuildOutput(const std::string& text)
{
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        if (!line.starts_with("levels/"))
            return false;
    return true;
}

/// A snippet as a designer would use it: a whole level as it stands; anything else added after the exit of the
/// guide's first level, as the guide says, and a lone action in a list of actions of its own.
std::string AsLevel(const std::string& snippet, const std::string& firstLevel)
{
    if (snippet.find("level{") != std::string::npos)
        return snippet;
    const std::string added = snippet.starts_with("{") ? "actions{ " + snippet + "}" : snippet;
    return WithMistake(firstLevel, {"a snippet", "place.exit{", added.c_str(), true, ""});
}

// What a guide shows a designer to write must build as it stands. A block with no language is the build's own
// output, and must be nothing else, so that a snippet whose fence lost its language is not passed over.
TEST(GuideSnippets, EveryLuaBlockOfTheGuidesBuildsWithNoLine)
{
    std::vector<sDocBlock> snippets;
    for (const char* doc : {"docs/making-a-level.md", "docs/scripting.md"})
        for (sDocBlock& block : BlocksOf(doc))
        {
            if (block.language == "lua")
                snippets.push_back(std::move(block));
            else if (block.language.empty())
            {
                EXPECT_TRUE(IsBuildOutput(block.text)) << block.place << " names no language and is no build's output";
            }
        }

    const std::string firstLevel = FirstLevelOfTheDoc();
    const LevelBuild build(firstLevel);
    std::string written;
    const std::vector<std::string> expected =
        build.WriteRows(snippets.size(), [&](std::size_t row, const std::string& file) {
            written += file + " holds the block of " + snippets[row].place + "\n";
            return sRowLevel{AsLevel(snippets[row].text, firstLevel), ""};
        });
    EXPECT_EQ(build.SortedErrors(), expected) << written;
}

} // namespace
