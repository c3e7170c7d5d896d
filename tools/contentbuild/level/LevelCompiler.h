#pragma once

#include <string>
#include <string_view>

namespace ContentBuild
{

class cBuildJob;
struct sLevelSource;

/// What the name of a level's source ends in.
inline constexpr std::string_view kLevelSuffix = ".level.lua";

/// Compiles "levels/NAME.level.lua" into the folder "levels/NAME".
void CompileLevel(cBuildJob& job);

/// Where a failed build of the level writes its errors: "levels/NAME/build_failure.txt".
std::string LevelFailureRecord(const std::string& source);

/// Derives the level's geometry and meshes, and writes all its files into the folder.
void WriteLevel(cBuildJob& job, const sLevelSource& level, const std::string& folder);

} // namespace ContentBuild
