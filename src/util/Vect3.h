#pragma once

#include <algorithm>
#include <cmath>

/// A point or a vector in space, for effects and 4x4 matrices.
struct Vect3
{
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vect3 operator+(Vect3 other) const { return {x + other.x, y + other.y, z + other.z}; }
    constexpr Vect3 operator-(Vect3 other) const { return {x - other.x, y - other.y, z - other.z}; }
    constexpr Vect3 operator-() const { return {-x, -y, -z}; }
    constexpr Vect3 operator*(float scale) const { return {x * scale, y * scale, z * scale}; }
    constexpr Vect3& operator+=(Vect3 other) { return *this = *this + other; }
    constexpr bool operator==(const Vect3&) const = default;

    constexpr float Dot(Vect3 other) const { return x * other.x + y * other.y + z * other.z; }
    float Length() const { return std::sqrt(Dot(*this)); }

    /// `t` is clamped to [0, 1].
    static constexpr Vect3 Lerp(Vect3 a, Vect3 b, float t)
    {
        t = std::clamp(t, 0.0f, 1.0f);
        return a * (1.0f - t) + b * t;
    }
};
