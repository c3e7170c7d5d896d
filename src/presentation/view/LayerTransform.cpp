#include "presentation/view/LayerTransform.h"

#include "sim/core/LevelLayer.h"

#include <cmath>

namespace Rendering
{

std::optional<sLayerTransform> LayerTransform(const Sim::sLevelLayer& layer, Vect2 worldSize,
                                              const Sim::sViewRect& camera, float parallaxFactor)
{
    // The layer is stretched until it overhangs the world on every side, and then shrunk about the view's centre.
    const Vect2 overhang{layer.parallax, layer.parallax / (camera.size.x / camera.size.y)};
    const Vect2 span = worldSize + overhang * 2.0f;
    Vect2 stretch{span.x / layer.size.x, span.y / layer.size.y};
    if (layer.uniformScale)
        stretch.x = stretch.y = std::max(stretch.x, stretch.y);

    const Vect2 seen = camera.size + overhang * (2.0f * parallaxFactor);
    const Vect2 shrink{camera.size.x / seen.x, camera.size.y / seen.y};
    const Vect2 centre = camera.Centre();
    const sLayerTransform transform{shrink.MultiplyComponents(stretch),
                                    centre - shrink.MultiplyComponents(overhang + centre)};
    if (!std::isnormal(transform.scale.x) || !std::isnormal(transform.scale.y) ||
        !std::isfinite(transform.offset.x + transform.offset.y))
        return std::nullopt;
    return transform;
}

} // namespace Rendering
