#include "sim/movement/StickZones.h"

#include "util/Math.h"

#include <cmath>

namespace Sim
{

sStickZones ClassifyStick(sStickValue stick, Diagonals diagonals)
{
    if (stick.level <= kNudgedStickLevel)
        return {};

    constexpr float kFrontDiagonal = Math::Radians(45.0f);
    constexpr float kBackDiagonal = Math::Radians(135.0f);
    const float margin = diagonals == Diagonals::Vertical ? -Math::kEpsilon : Math::kEpsilon;
    const float size = std::abs(stick.angle);

    sStickZones zones;
    zones.forward = size < kFrontDiagonal + margin;
    zones.back = size > kBackDiagonal - margin;
    const bool vertical = diagonals == Diagonals::Both ? kFrontDiagonal - margin < size && size < kBackDiagonal + margin
                                                       : !zones.forward && !zones.back;
    zones.up = vertical && stick.angle > 0.0f;
    zones.down = vertical && !zones.up;
    return zones;
}

sStickValue RelativeToFacing(sStickValue stick, bool facingRight)
{
    constexpr float kThreePi = 9.42477822f;
    float angle = stick.angle;
    if (!facingRight)
        angle = (angle <= Math::kPi ? Math::kPi : kThreePi) - angle;
    if (angle > Math::kPi)
        angle -= Math::kTwoPi;
    return {stick.level, stick.level > 0 ? angle : 0.0f};
}

} // namespace Sim
