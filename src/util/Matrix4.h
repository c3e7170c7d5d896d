#pragma once

#include "util/Matrix23.h"
#include "util/Vect3.h"

/// A row-major 4x4 transform for points as columns, with the translation in elements 3, 7 and 11.
/// It starts as the identity; each `Set...` replaces the whole matrix.
struct Matrix4
{
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    constexpr bool operator==(const Matrix4&) const = default;

    Matrix4& SetTranslation(Vect3 offset);
    Matrix4& SetScale(Vect3 scale);
    Matrix4& SetRotationZ(float angle);

    /// Maps the box onto x and y from -1 to 1, and z from 0 to 1.
    Matrix4& SetOrtho(float left, float right, float bottom, float top, float nearZ, float farZ);

    /// Scales about `scalePivot`, turns about `rotationPivot`, then moves by `position`.
    Matrix4& Set2DTransform(Vect2 scale, Vect2 scalePivot, float angle, Vect2 position, Vect2 rotationPivot);

    /// In place. False, with the matrix unchanged, when it has no inverse.
    bool Invert();

    constexpr Vect3 GetTranslation() const { return {m[3], m[7], m[11]}; }

    constexpr Vect3 TransformPoint(Vect3 p) const
    {
        return Vect3{p.Dot({m[0], m[1], m[2]}), p.Dot({m[4], m[5], m[6]}), p.Dot({m[8], m[9], m[10]})} +
               GetTranslation();
    }

    constexpr Vect2 TransformPoint2D(Vect2 p) const { return To2D().TransformPoint(p); }
    constexpr Matrix23 To2D() const { return {{m[0], m[1], m[3], m[4], m[5], m[7]}}; }

    static constexpr Matrix4 From2D(const Matrix23& t)
    {
        return {{t.m[0], t.m[1], 0, t.m[2], t.m[3], t.m[4], 0, t.m[5], 0, 0, 1, 0, 0, 0, 0, 1}};
    }

    /// The transform that applies `first`, then `second`.
    static Matrix4 Multiply(const Matrix4& first, const Matrix4& second);
};
