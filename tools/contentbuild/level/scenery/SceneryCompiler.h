#pragma once

#include "util/Vect2.h"

#include <span>
#include <string>

namespace ContentBuild
{

class cBuildJob;
class cSolidUnion;
struct sLevelEdge;
struct sLevelSource;

/// What the scenery needs of the rest of a compiled level.
struct sSceneryContext
{
    const sLevelSource& level;
    const cSolidUnion& solids;
    std::span<const sLevelEdge> solidOutline;
    Vect2 worldSize;
};

/// Paints the level's layers, and writes its ".vlev" file, vertex file, tiles and palettes into the folder.
void WriteScenery(cBuildJob& job, const sSceneryContext& context, const std::string& folder);

} // namespace ContentBuild
