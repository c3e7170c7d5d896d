#include "fx/particles/EmitterState.h"

#include "fx/FXMath.h"

#include <algorithm>
#include <utility>

namespace Particle
{
namespace
{

/// A long frame, or the first one after a time off screen, makes up for no more than this.
constexpr float kLongestCatchUpSeconds = 0.05f;
constexpr int kMaxCount = 1 << 24;
constexpr double kSeedRange = 2147483647.0;

} // namespace

std::uint32_t EmitterState::TakeDueCount(float time, float rate, bool stopped)
{
    const float elapsed = time - std::exchange(lastTime, time);
    const float extra = std::exchange(isNew, false) ? 1.0f : 0.0f;
    if (elapsed < 0.0f)
        carry = 0.0f;
    if (stopped)
        return 0;

    const auto due = float(double(rate) * std::clamp(elapsed, 0.0f, kLongestCatchUpSeconds) + carry + extra);
    const float fraction = due - std::trunc(due);
    carry = fraction > 0.0f ? fraction : 0.0f;
    return static_cast<std::uint32_t>(FX::ToCount(due, 0, kMaxCount));
}

std::uint32_t EmitterState::NextBurstSeed(std::uint32_t instanceSeed)
{
    if (std::exchange(seed, instanceSeed) != instanceSeed)
        random.state = instanceSeed;
    return static_cast<std::uint32_t>(random.Next() * kSeedRange);
}

} // namespace Particle
