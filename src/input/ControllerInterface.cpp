#include "input/ControllerInterface.h"

#include "util/Math.h"

#include <algorithm>
#include <cmath>

namespace Input
{
namespace
{

/// The deflections at which a stick reaches levels 1, 2 and 3.
constexpr float kLevelThresholds[] = {0.25f, 0.5f, 0.9f};

struct sStickPush
{
    Axis axis;
    float amount;
};

/// In the order of the controls from `Up` on.
constexpr sStickPush kStickPushes[] = {{kLeftY, 1},  {kLeftY, -1},  {kLeftX, -1},  {kLeftX, 1},
                                       {kRightY, 1}, {kRightY, -1}, {kRightX, -1}, {kRightX, 1}};

void Quantise(Vect2 stick, std::int32_t& level, float& angle)
{
    level = std::int32_t(std::ranges::count_if(kLevelThresholds, [&](float from) { return stick.Length() >= from; }));
    angle = level > 0 ? stick.Angle() : 0.0f;
    if (angle < 0.0f)
        angle += Math::kTwoPi;
}

} // namespace

GameControl ControllerInterface::FindControl(const sBinding& binding) const
{
    const auto found = std::ranges::find(bindings.controls, binding);
    return found == bindings.controls.end() ? GameControl::None : GameControl(found - bindings.controls.begin());
}

void ApplyControl(sControllerState& state, GameControl control)
{
    state.Press(control);
    if (control >= GameControl::Up && control < GameControl::None)
    {
        const auto [axis, amount] = kStickPushes[std::size_t(control) - std::size_t(GameControl::Up)];
        state.axes[axis] = std::clamp(state.axes[axis] + amount, -1.0f, 1.0f);
    }
}

void MergeAxis(sControllerState& state, Axis axis, float value)
{
    if (std::abs(value) > std::abs(state.axes[axis]))
        state.axes[axis] = value;
}

void QuantiseSticks(sControllerState& state)
{
    Quantise({state.axes[kLeftX], state.axes[kLeftY]}, state.leftLevel, state.leftAngle);
    Quantise({state.axes[kRightX], state.axes[kRightY]}, state.rightLevel, state.rightAngle);
}

} // namespace Input
