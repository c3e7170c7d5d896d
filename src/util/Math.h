#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>

namespace Math
{

constexpr float kPi = 3.1415927f;
constexpr float kTwoPi = 6.2831855f;
/// One degree, in radians.
constexpr float kDegree = 0.017453292f;
/// Differences smaller than this count as none.
constexpr float kEpsilon = 1e-6f;

constexpr float Radians(float degrees)
{
    return kDegree * degrees;
}
constexpr float Degrees(float radians)
{
    return radians / kDegree;
}

inline bool IsNearZero(float value)
{
    return std::abs(value) < kEpsilon;
}

/// Rounding can push a unit vector's component just past 1, so the cosine is clamped first.
inline float Acos(float cosine)
{
    return std::acos(std::clamp(cosine, -1.0f, 1.0f));
}

/// The same direction in (-pi, pi]. An angle that is not finite gives 0.
float WrapAngle(float angle);

/// Blends from `from` to `to`; `t` is clamped to 0..1.
constexpr float Lerp(float from, float to, float t)
{
    t = std::clamp(t, 0.0f, 1.0f);
    return from * (1.0f - t) + to * t;
}

/// Blends any value type that has a static `Lerp` of its own, such as a vector or a colour.
template <typename T>
requires requires(const T& value, float t)
{
    T::Lerp(value, value, t);
}
constexpr T Lerp(const T& from, const T& to, float t)
{
    return T::Lerp(from, to, t);
}

/// Blends two angles the short way round.
float LerpAngle(float from, float to, float t);

/// Blends two bytes, rounding to the nearest; `t` is clamped to 0..1.
std::uint8_t LerpByte(std::uint8_t from, std::uint8_t to, float t);

/// Reshapes progress `x` in 0..1. A `shape` of 0 is linear, -1 starts slowly and 1 ends slowly.
float Ease(float x, float shape);

/// The polynomial through the nodes (xs[i], ys[i]), evaluated at `x`. The xs must differ.
double NevilleInterpolate(std::span<const double> xs, std::span<const double> ys, double x);

} // namespace Math
