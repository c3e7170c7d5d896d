#pragma once

#include <functional>
#include <string>

namespace ContentBuild
{

class cBuildJob;

/// Turns every source whose name ends in `suffix` into data files; of several that fit, the longest suffix wins.
/// A file that no compiler claims is built only as an input of another. Jobs run on several threads at once.
struct sCompiler
{
    std::string suffix;
    std::function<void(cBuildJob&)> compile;
};

/// Copies a Lua file after checking its syntax.
void CopyLua(cBuildJob& job);
/// Copies an XML file after checking that it parses.
void CopyXml(cBuildJob& job);

} // namespace ContentBuild
