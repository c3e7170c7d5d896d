#pragma once

#include "util/Curve.h"

#include <cstdint>

/// The numbers of a shake action's "shake". Any other number shakes in eight directions.
enum class ShakeKind : std::int32_t
{
    Horizontal = 1,
    Vertical = 2,
    Idle = 3,
};

/// Moves out from rest in one step, swings from direction to direction for its duration, and returns in one more.
struct sCameraShake
{
    void Update(float dt);

    ShakeKind kind = ShakeKind::Idle;
    float duration = 0.0f;
    FloatCurve magnitude{}; ///< World units, by the fraction of the steps done.
    float stepTime = 0.0f;  ///< Seconds from one direction to the next.
    Vect2 offset{};
    float time = 0.0f;
};
