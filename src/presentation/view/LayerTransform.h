#pragma once

#include "sim/output/ViewRect.h"
#include "util/AABB.h"

#include <optional>

namespace Sim
{
struct sLevelLayer;
}

namespace Rendering
{

/// Where a level layer lies in the world, as one camera sees it.
struct sLayerTransform
{
    Vect2 ToWorld(Vect2 point) const { return point.MultiplyComponents(scale) + offset; }
    Vect2 ToLayer(Vect2 point) const { return {(point.x - offset.x) / scale.x, (point.y - offset.y) / scale.y}; }
    AABB ToLayer(const AABB& box) const { return AABB::FromPoints(ToLayer(box.min), ToLayer(box.max)); }

    Vect2 scale{1.0f, 1.0f};
    Vect2 offset;
};

/// Nothing for a layer that would be flattened or endless.
std::optional<sLayerTransform> LayerTransform(const Sim::sLevelLayer& layer, Vect2 worldSize,
                                              const Sim::sViewRect& camera, float parallaxFactor);

} // namespace Rendering
