#pragma once

#include "sim/scripting/KeyShapes.h"
#include "util/Curve.h"

#include <cstdint>

class LuaObject;

/// The numbers of "ease_blend". Any other number eases linearly.
enum class EaseKind : std::uint32_t
{
    Linear = 0,
    QuadraticIn = 1,
    RootOut = 2,
    QuadraticOut = 3,
    QuadraticInOut = 4,
    RootIn = 5,
    RootInOut = 6,
    CubicIn = 7,
    CubicOut = 8,
    CubicInOut = 9,
    SineOut = 10,
    SineIn = 11,
    SineInOut = 12,
    Piecewise = 13,
};

/// How the view moves from one place to another.
struct sCameraEase
{
    float rate = 1.0f; ///< Scales the time of the ease, and of a shake.
    float duration = 1.0f;
    EaseKind kind = EaseKind::Linear;
    FloatCurve piecewise;
};

/// The keys that `ReadEase` reads from the table that holds them.
inline constexpr Sim::sKeyDecl kEaseKeys[] = {
    {"ease_duration", Sim::KeyKind::Number},
    {"ease_blend", Sim::KeyKind::Number},
    {"piecewise", Sim::KeyKind::List, Sim::KeyNeed::Optional, Sim::kEnvelopeKeys}};

/// Reads "ease_duration", "ease_blend" and "piecewise"; an absent key resets its field.
void ReadEase(const LuaObject& table, sCameraEase& ease);

/// How far the ease has come after `time` seconds: 0 to 1, unless a piecewise curve says otherwise.
float EvaluateEase(float time, const sCameraEase& ease);
