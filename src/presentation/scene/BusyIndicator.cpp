#include "presentation/scene/BusyIndicator.h"

#include <algorithm>
#include <cmath>

namespace Rendering
{
namespace
{

constexpr float kShortShowSeconds = 1.0f;
constexpr float kLongShowSeconds = 3.0f;
constexpr float kPulseRate = 4.0f;

} // namespace

void cBusyIndicator::BeginBusy()
{
    ++openPeriods;
    if (state != State::Hidden)
        return;
    state = State::FirstSecond;
    seconds = 0.0f;
}

void cBusyIndicator::EndBusy()
{
    openPeriods = std::max(0, openPeriods - 1);
}

std::optional<float> cBusyIndicator::Update(float dt)
{
    if (state == State::Hidden)
        return std::nullopt;
    seconds += dt;
    if (state == State::FirstSecond && seconds > kShortShowSeconds)
        state = openPeriods > 0 ? State::WhileBusy : State::Hidden;
    else if (state == State::WhileBusy && seconds > kLongShowSeconds && openPeriods == 0)
        state = State::Hidden;
    return 0.75f + 0.25f * std::cos(kPulseRate * seconds);
}

} // namespace Rendering
