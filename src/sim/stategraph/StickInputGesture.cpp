#include "sim/stategraph/StickInputGesture.h"

#include "util/Math.h"
#include "util/StringUtil.h"

#include <cmath>
#include <utility>

namespace Sim
{
namespace
{

constexpr std::int32_t kFullyPushedLevel = 2;

const char* StateText(StickInputGesture::State state)
{
    switch (state)
    {
    case StickInputGesture::State::None:
        return "None ";
    case StickInputGesture::State::Started:
        return "Started ";
    case StickInputGesture::State::Failed:
        return "Failed ";
    case StickInputGesture::State::Succeeded:
        return "Succeeded ";
    }
    return "Unknown ";
}

} // namespace

void StickInputGesture::AppendDebugText(cStringBuilder& text) const
{
    text.Append("State: ").Append(StateText(state));
}

RotateStickGesture::RotateStickGesture(float start, float end, float error, bool turnsClockwise)
    : startAngle(start), endAngle(end), errorAngle(error), clockwise(turnsClockwise)
{
}

StickInputGesture::State RotateStickGesture::Update(std::int32_t level, float angle)
{
    const State before = std::exchange(state, NextState(level, angle));
    lastAngle = angle;
    return state != before ? state : State::None;
}

StickInputGesture::State RotateStickGesture::NextState(std::int32_t level, float angle) const
{
    const bool pushed = level >= kFullyPushedLevel;
    if (state == State::None && pushed && std::abs(Lead(angle, startAngle)) < errorAngle)
        return State::Started;
    if (state != State::Started)
        return state;
    if (!pushed || Lead(angle, lastAngle) < 0.0f)
        return State::Failed;
    return Lead(angle, endAngle) > 0.0f ? State::Succeeded : State::Started;
}

float RotateStickGesture::Lead(float angle, float mark) const
{
    const float counterClockwise = Math::WrapAngle(angle - mark);
    return clockwise ? -counterClockwise : counterClockwise;
}

void RotateStickGesture::Reset()
{
    state = State::None;
    lastAngle = 0.0f;
}

void RotateStickGesture::AppendDebugText(cStringBuilder& text) const
{
    text.Append("Last Angle: ").AppendFloat(Math::Degrees(lastAngle)).Append("deg ");
    StickInputGesture::AppendDebugText(text);
}

} // namespace Sim
