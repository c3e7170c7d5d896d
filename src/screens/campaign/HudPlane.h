#pragma once

#include "sim/output/ViewRect.h"
#include "util/Vect2.h"

#include <optional>

/// The plane the HUD's layouts are made for, y up: widgets over the world are placed by dividing by its size.
inline constexpr Vect2 kHudPlaneSize{1280.0f, 720.0f};

/// A world point in the camera's view, on the HUD plane; none for a view of no size.
inline std::optional<Vect2> WorldToViewUnit(const Sim::sViewRect& view, Vect2 world)
{
    if (!(view.size.x > 0.0f && view.size.y > 0.0f))
        return std::nullopt;
    const Vect2 offset = world - view.origin;
    return Vect2{offset.x * kHudPlaneSize.x / view.size.x, offset.y * kHudPlaneSize.y / view.size.y};
}
