#pragma once

#include <algorithm>
#include <cmath>

/// A point or a vector in the plane. Sums of products are formed in double and stored as float.
struct Vect2
{
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vect2 operator+(Vect2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vect2 operator-(Vect2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vect2 operator-() const { return {-x, -y}; }
    constexpr Vect2 operator*(float scale) const { return {x * scale, y * scale}; }
    constexpr Vect2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vect2& operator+=(Vect2 other) { return *this = *this + other; }
    constexpr Vect2& operator-=(Vect2 other) { return *this = *this - other; }
    constexpr Vect2& operator*=(float scale) { return *this = *this * scale; }
    constexpr Vect2& operator/=(float divisor) { return *this = *this / divisor; }

    /// Exact; `DiffersFrom` is the comparison that forgives rounding.
    constexpr bool operator==(const Vect2&) const = default;

    bool DiffersFrom(Vect2 other) const
    {
        constexpr float kTolerance = 1e-6f;
        return !(std::abs(x - other.x) < kTolerance && std::abs(y - other.y) < kTolerance);
    }

    constexpr float Dot(Vect2 other) const { return float(double(x) * other.x + double(y) * other.y); }
    constexpr float Cross(Vect2 other) const { return float(double(x) * other.y - double(y) * other.x); }
    constexpr float LengthSq() const { return Dot(*this); }
    float Length() const { return std::sqrt(LengthSq()); }
    constexpr float DistanceSq(Vect2 other) const { return (*this - other).LengthSq(); }
    float Distance(Vect2 other) const { return (*this - other).Length(); }

    /// Radians counter-clockwise from the x axis.
    float Angle() const { return float(std::atan2(double(y), double(x))); }

    constexpr Vect2 MultiplyComponents(Vect2 other) const { return {x * other.x, y * other.y}; }

    /// A quarter turn counter-clockwise.
    constexpr Vect2 Perpendicular() const { return {-y, x}; }

    /// The unit vector; a zero vector stays zero.
    [[nodiscard]] Vect2 Normalized() const
    {
        const float length = Length();
        return length > 0.0f ? *this / length : *this;
    }

    /// This vector turned counter-clockwise.
    [[nodiscard]] Vect2 Rotate(float angle) const
    {
        const Vect2 turn = FromAngle(angle);
        return {Dot({turn.x, -turn.y}), Dot({turn.y, turn.x})};
    }

    static Vect2 FromAngle(float angle) { return {float(std::cos(double(angle))), float(std::sin(double(angle)))}; }
    static constexpr Vect2 Min(Vect2 a, Vect2 b) { return {std::min(a.x, b.x), std::min(a.y, b.y)}; }
    static constexpr Vect2 Max(Vect2 a, Vect2 b) { return {std::max(a.x, b.x), std::max(a.y, b.y)}; }

    /// `t` is clamped to [0, 1].
    static constexpr Vect2 Lerp(Vect2 a, Vect2 b, float t)
    {
        t = std::clamp(t, 0.0f, 1.0f);
        return a * (1.0f - t) + b * t;
    }
};

constexpr Vect2 operator*(float scale, Vect2 v)
{
    return v * scale;
}
