#pragma once

#include "util/AABB.h"

#include <span>
#include <string>

namespace ContentBuild
{

class cBuildJob;
class cSourceValue;
struct sLevelSource;

/// Turns a list of art entries (docs/formats.md) into SVG elements in the layer's own space, y up.
/// `extent` is all of that space that can come into view.
std::string ComposeArt(cBuildJob& job, const sLevelSource& level, std::span<const cSourceValue> entries,
                       const AABB& extent);

} // namespace ContentBuild
