#pragma once

#include "util/Vect2.h"

/// A 2D affine transform, row-major: x' = m0 x + m1 y + m2, y' = m3 x + m4 y + m5. It starts as the identity.
struct Matrix23
{
    float m[6] = {1.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f};

    constexpr bool operator==(const Matrix23&) const = default;

    constexpr Vect2 GetTranslation() const { return {m[2], m[5]}; }
    constexpr Vect2 TransformVector(Vect2 v) const { return {m[0] * v.x + m[1] * v.y, m[3] * v.x + m[4] * v.y}; }
    constexpr Vect2 TransformPoint(Vect2 p) const { return TransformVector(p) + GetTranslation(); }
    constexpr float Determinant() const { return m[0] * m[4] - m[1] * m[3]; }

    /// False, with `inverse` untouched, when the transform flattens the plane.
    bool Invert(Matrix23& inverse) const;

    /// The transform that applies `first`, then `second`.
    static constexpr Matrix23 Multiply(const Matrix23& first, const Matrix23& second)
    {
        return FromAxes(second.TransformVector({first.m[0], first.m[3]}),
                        second.TransformVector({first.m[1], first.m[4]}),
                        second.TransformPoint(first.GetTranslation()));
    }

    static constexpr Matrix23 FromAxes(Vect2 xAxis, Vect2 yAxis, Vect2 origin)
    {
        return {{xAxis.x, yAxis.x, origin.x, xAxis.y, yAxis.y, origin.y}};
    }

    static constexpr Matrix23 Translation(Vect2 offset) { return FromAxes({1.0f, 0.0f}, {0.0f, 1.0f}, offset); }
    static constexpr Matrix23 Scale(Vect2 scale) { return FromAxes({scale.x, 0.0f}, {0.0f, scale.y}, {}); }

    /// Scales, turns counter-clockwise, then moves to `position`.
    static Matrix23 Place(Vect2 position, float angle, Vect2 scale = {1.0f, 1.0f});
};
