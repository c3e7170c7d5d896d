#pragma once

#include "contentbuild/core/Compiler.h"

#include <filesystem>
#include <string>
#include <vector>

namespace ContentBuild
{

/// Loads each built level of these sources ("levels/NAME.level.lua") as the game will, from the folders of data, the
/// first in front, and says why the game would refuse it: an entry of its script that does not load, at the
/// designer's line, or no place for the player to appear at. The game's loaders decide; this only runs them.
std::vector<sCheckFailure> CheckLevels(const std::vector<std::filesystem::path>& dataFolders,
                                       const std::vector<std::string>& sources);

} // namespace ContentBuild
