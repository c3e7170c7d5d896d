#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace ContentBuild
{

class cBuildJob;

/// What a check found wrong with one source.
struct sCheckFailure
{
    std::string source;
    std::string error; ///< Begins with the name of the file at fault, and its line where one is known.
};

/// Looks at what the compiler has just built from these sources, once every source is built and written to the data
/// folder, for what needs the data of others: a level, with the item types that it spawns.
using CompiledCheck = std::function<std::vector<sCheckFailure>(const std::filesystem::path& dataDir,
                                                               const std::vector<std::string>& sources)>;

/// Turns every source whose name ends in `suffix` into data files; of several that fit, the longest suffix wins.
/// A file that no compiler claims is built only as an input of another. Jobs run on several threads at once; checks
/// run one after another, after all of them.
struct sCompiler
{
    std::string suffix;
    std::function<void(cBuildJob&)> compile;
    CompiledCheck check = {};
    /// For a source whose old data the game must not take once a build of it has failed, such as a level: the data
    /// file where that build writes its errors, kept until a build succeeds. None when empty.
    std::function<std::string(const std::string& source)> failureRecord = {};
};

/// Copies a Lua file after checking its syntax.
void CopyLua(cBuildJob& job);
/// Copies an XML file after checking that it parses.
void CopyXml(cBuildJob& job);

} // namespace ContentBuild
