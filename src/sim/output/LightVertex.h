#pragma once

#include "util/Colour.h"
#include "util/Vect2.h"

namespace Sim
{

/// A corner of a light triangle, laid out as the light shaders read it.
struct sLightVertex
{
    Vect2 position;
    float z = 0.0f;
    Colour32 colour{255, 255, 255, 255};
    Colour32 secondColour{255, 255, 255, 255};
    Vect2 uv;
    float dustTime = 0.0f;
    float dustSpeed = 0.0f;
};

} // namespace Sim
