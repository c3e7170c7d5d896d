#pragma once

#include "sim/core/LevelScenery.h"

#include <string>

namespace ContentBuild
{

class cBuildJob;
class cSourceValue;

/// "#rrggbb", "#rrggbbaa", or a list of three or four numbers from 0 to 1.
Colour ReadColour(const cSourceValue& colour, const Colour& fallback);

/// Writes the textures of a `palette` declaration into the level's folder.
Sim::sPalette CompilePalette(cBuildJob& job, const cSourceValue& entry, const std::string& folder);

PropertyRegion::Region ReadTintRegion(const cSourceValue& entry);

} // namespace ContentBuild
