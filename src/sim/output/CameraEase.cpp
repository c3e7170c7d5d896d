#include "sim/output/CameraEase.h"

#include "util/CurveLua.h"

#include <algorithm>
#include <cmath>

namespace
{

constexpr float kQuarterTurn = Math::kPi / 2.0f;

float Shape(float t, const sCameraEase& ease)
{
    const bool isFirstHalf = t < 0.5f;
    switch (ease.kind)
    {
    case EaseKind::Linear:
        break;
    case EaseKind::QuadraticIn:
        return t * t;
    case EaseKind::RootOut:
        return std::sqrt(t);
    case EaseKind::QuadraticOut:
        return 2.0f * t - t * t;
    case EaseKind::QuadraticInOut:
        return isFirstHalf ? 2.0f * t * t : 4.0f * t - 2.0f * t * t - 1.0f;
    case EaseKind::RootIn:
        return 1.0f - std::sqrt(1.0f - t);
    case EaseKind::RootInOut:
        return isFirstHalf ? 0.5f - std::sqrt((0.5f - t) * 0.5f) : 0.5f + std::sqrt((t - 0.5f) * 0.5f);
    case EaseKind::CubicIn:
        return t * t * t;
    case EaseKind::CubicOut:
        return (t - 1.0f) * (t - 1.0f) * (t - 1.0f) + 1.0f;
    case EaseKind::CubicInOut:
        return isFirstHalf ? 4.0f * t * t * t : 4.0f * (t - 1.0f) * (t - 1.0f) * (t - 1.0f) + 1.0f;
    case EaseKind::SineOut:
        return std::sin(t * kQuarterTurn);
    case EaseKind::SineIn:
        return std::sin((t - 1.0f) * kQuarterTurn) + 1.0f;
    case EaseKind::SineInOut:
        return std::sin((t - 0.5f) * Math::kPi) * 0.5f + 0.5f;
    case EaseKind::Piecewise:
        return ease.piecewise.ValueAt(t, t);
    }
    return t;
}

} // namespace

void ReadEase(const LuaObject& table, sCameraEase& ease)
{
    ease.duration = table.GetOr("ease_duration", 1.0f);
    ease.kind = table.GetOr("ease_blend", EaseKind::Linear);
    if (ease.kind == EaseKind::Piecewise && !LoadEnvelope(table["piecewise"], ease.piecewise))
        ease.kind = EaseKind::Linear;
}

float EvaluateEase(float time, const sCameraEase& ease)
{
    return Math::IsNearZero(ease.duration) ? 1.0f : Shape(std::clamp(time / ease.duration, 0.0f, 1.0f), ease);
}
