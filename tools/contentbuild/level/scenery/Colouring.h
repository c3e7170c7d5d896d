#pragma once

#include "sim/core/LevelScenery.h"

#include <string>

namespace ContentBuild
{

class cBuildJob;
class cSourceValue;

/// Writes the textures of a `palette` declaration into the level's folder.
Sim::sPalette CompilePalette(cBuildJob& job, const cSourceValue& entry, const std::string& folder);

PropertyRegion::Region ReadTintRegion(const cSourceValue& entry);

} // namespace ContentBuild
