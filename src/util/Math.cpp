#include "util/Math.h"

#include <boost/container/small_vector.hpp>

namespace Math
{

float WrapAngle(float angle)
{
    // Subtracting turns from a huge angle would take long, or never change it at all.
    constexpr float kHugeAngle = 1000.0f;
    if (!std::isfinite(angle))
        return 0.0f;
    if (std::abs(angle) > kHugeAngle)
        angle = std::fmod(angle, kTwoPi);

    while (angle >= kPi)
        angle -= kTwoPi;
    while (angle <= -kPi)
        angle += kTwoPi;
    return angle;
}

float LerpAngle(float from, float to, float t)
{
    float turn = to - from;
    if (turn > kPi)
        turn -= kTwoPi;
    else if (turn < -kPi)
        turn += kTwoPi;
    return from + t * turn;
}

std::uint8_t LerpByte(std::uint8_t from, std::uint8_t to, float t)
{
    return static_cast<std::uint8_t>(std::lround(Lerp(from, to, t)));
}

float Ease(float x, float shape)
{
    const float shaped = shape < 0.0f ? x * (0.867f * x + 0.133f) : 2.0f * x - x * x;
    return Lerp(x, shaped, std::abs(shape));
}

double NevilleInterpolate(std::span<const double> xs, std::span<const double> ys, double x)
{
    const std::size_t count = std::min(xs.size(), ys.size());
    if (count == 0)
        return 0.0;

    boost::container::small_vector<double, 16> values(ys.begin(), ys.end());
    for (std::size_t degree = 1; degree < count; ++degree)
    {
        for (std::size_t i = 0; i + degree < count; ++i)
        {
            const double first = xs[i];
            const double last = xs[i + degree];
            values[i] = ((x - last) * values[i] + (first - x) * values[i + 1]) / (first - last);
        }
    }
    return values[0];
}

} // namespace Math
