#pragma once

#include "sim/output/LightVertex.h"
#include "util/AABB.h"
#include "util/Colour.h"
#include "util/Vect2.h"

#include <vector>

namespace Sim
{

/// The shape and look of a cone that is to become triangles: a light, a drawn vision cone or a light shape.
struct sLightCone
{
    Vect2 apex;
    Vect2 direction; ///< A unit vector.
    float range = 0.0f;
    float halfAngle = 0.0f;
    float edgeIntensity = 1.0f;
    float apexIntensity = 1.0f;
    Colour32 colour{255, 255, 255, 255};
    Vect2 uvScroll;
    float uvScale = 1.0f;
    bool ignoreOneWays = false;
    bool passesVents = false;
    bool fringe = false;     ///< A clipped volume fades out beyond its rim.
    bool decorative = false; ///< With `fringe`, it also fades out to both sides.
    AABB clipBox{{}, {}};    ///< Limits a clipped volume when it has an area.
};

/// A plain white cone that reaches as far as `direction` is long.
sLightCone MakeLightCone(Vect2 direction, Vect2 apex, float halfAngle);

/// Whether a point lies within `halfAngle` of the axis and no farther than the axis is long. The apex is inside.
bool IsInCone(Vect2 point, Vect2 apex, Vect2 axis, float halfAngle);

/// How many whole steps fit into a cone's opening.
int CountConeSteps(float halfAngle, float step);

/// Appends the whole cone as a fan, whatever stands in its way. Longer cones get more triangles.
void BuildLightFan(const sLightCone& cone, std::vector<sLightVertex>& output);
void BuildLightFan(const sLightCone& cone, int triangles, std::vector<sLightVertex>& output);

/// The cone's colour with the given alpha, which is truncated and clamped to a byte.
Colour32 ConeColour(const sLightCone& cone, float alpha);

} // namespace Sim
