#pragma once

#include "util/Colour.h"

namespace ContentBuild
{

class cSourceValue;

/// "#rrggbb", "#rrggbbaa", or a list of three or four numbers from 0 to 1.
Colour ReadColour(const cSourceValue& colour, const Colour& fallback = kWhite);

Colour32 RoundToBytes(const Colour& colour);

} // namespace ContentBuild
