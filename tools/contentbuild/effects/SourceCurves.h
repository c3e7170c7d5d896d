#pragma once

#include "fx/FXProperty.h"

namespace ContentBuild
{

class cSourceValue;

// A source gives one value, `{ from, to }`, or keys `{ { time, value }, ... }`. Colours here are texts. Nil is empty.

Curve<float> ReadFloatCurve(const cSourceValue& source, float unit = 1.0f);
Curve<Colour> ReadColourCurve(const cSourceValue& source);
FX::FloatProperty ReadFloatProperty(const cSourceValue& source);
FX::ColourProperty ReadColourProperty(const cSourceValue& source);

} // namespace ContentBuild
