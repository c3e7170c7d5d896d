#pragma once

#include "sim/output/ViewRect.h"
#include "util/Vect2.h"

#include <cmath>
#include <optional>

/// The plane the HUD's layouts are made for, y up: widgets over the world are placed by dividing by its size.
inline constexpr Vect2 kHudPlaneSize{1280.0f, 720.0f};

/// A world point in the camera's view, on the HUD plane; none for a view of no size.
inline std::optional<Vect2> WorldToViewUnit(const Sim::sViewRect& view, Vect2 world)
{
    if (!(view.size.x > 0.0f && view.size.y > 0.0f))
        return std::nullopt;
    const Vect2 offset = world - view.origin;
    const Vect2 onPlane{offset.x * kHudPlaneSize.x / view.size.x, offset.y * kHudPlaneSize.y / view.size.y};
    if (!std::isfinite(onPlane.x) || !std::isfinite(onPlane.y))
        return std::nullopt;
    return onPlane;
}

/// A frame's time as the HUD steps by it: one that is not a finite, positive number of seconds counts as none.
inline float FrameSeconds(float dt)
{
    return std::isfinite(dt) && dt > 0.0f ? dt : 0.0f;
}
