#include "presentation/cameras/CameraShake.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

namespace
{

constexpr float kDiagonal = std::numbers::sqrt2_v<float> / 2.0f;

constexpr Vect2 kHorizontal[] = {{-1, 0}, {1, 0}};
constexpr Vect2 kVertical[] = {{0, 1}, {0, -1}};
constexpr Vect2 kAllRound[] = {{0, -1}, {kDiagonal, kDiagonal},   {-1, 0}, {kDiagonal, -kDiagonal},
                               {0, 1},  {-kDiagonal, -kDiagonal}, {1, 0},  {-kDiagonal, kDiagonal}};

std::span<const Vect2> DirectionsOf(ShakeKind kind)
{
    if (kind == ShakeKind::Horizontal)
        return kHorizontal;
    if (kind == ShakeKind::Vertical)
        return kVertical;
    return kAllRound;
}

/// Steps are counted in floats, since data can ask for more of them than an integer holds.
Vect2 DirectionAt(ShakeKind kind, float step)
{
    const std::span<const Vect2> directions = DirectionsOf(kind);
    const float index = std::fmod(step, static_cast<float>(directions.size()));
    return directions[index > 0.0f ? static_cast<std::size_t>(index) : 0];
}

} // namespace

void sCameraShake::Update(float dt)
{
    if (kind == ShakeKind::Idle || Math::IsNearZero(duration) || !(stepTime >= Math::kEpsilon))
        return;
    time += dt;
    if (time > 2.0f * stepTime + duration)
    {
        *this = {};
        return;
    }

    const float step = std::trunc(time / stepTime);
    const float wholeSteps = std::trunc(duration / stepTime);
    Vect2 from = time < stepTime ? Vect2{} : DirectionAt(kind, step - 1.0f);
    Vect2 to = DirectionAt(kind, step);
    if (time >= stepTime && time >= stepTime + duration)
    {
        from = DirectionAt(kind, wholeSteps);
        to = {};
    }
    const float progress = std::clamp(step / std::max(wholeSteps, 1.0f), 0.0f, 1.0f);
    offset = Vect2::Lerp(from, to, time / stepTime - step) * magnitude.ValueAt(progress);
}
