#pragma once

#include <string>

namespace ContentBuild
{

class cBuildJob;
struct sLevelSource;

/// Compiles "levels/NAME.level.lua" into the folder "levels/NAME".
void CompileLevel(cBuildJob& job);

/// Derives the level's geometry and meshes, and writes all its files into the folder.
void WriteLevel(cBuildJob& job, const sLevelSource& level, const std::string& folder);

} // namespace ContentBuild
