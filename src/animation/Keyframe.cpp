#include "animation/Keyframe.h"

#include "util/Math.h"

#include <algorithm>

namespace Animation
{

std::uint16_t sKeyframe::GetSymbolFrame(std::uint16_t elapsed, std::uint16_t symbolFrames) const
{
    switch (loop)
    {
    case SymbolLoop::Loop:
        return std::uint16_t((symbolFirstFrame + elapsed) % symbolFrames);
    case SymbolLoop::PlayOnce:
        return std::uint16_t(symbolFirstFrame + std::min<int>(elapsed, duration - 1));
    case SymbolLoop::SingleFrame:
        return symbolFirstFrame;
    }
    return 0;
}

Matrix23 BuildKeyframeTransform(const sPose& pose)
{
    const Vect2 xAxis = Vect2::FromAngle(pose.xAxisAngle);
    const Vect2 yAxis = pose.yAxisAngle == pose.xAxisAngle ? xAxis : Vect2::FromAngle(pose.yAxisAngle);
    return Matrix23::FromAxes(xAxis * pose.scale.x, yAxis.Perpendicular() * pose.scale.y, pose.translation);
}

Matrix23 BuildTweenedKeyframeTransform(const sTween& tween)
{
    if (!tween.next)
        return tween.keyframe.transform;

    const sPose& from = tween.keyframe.pose;
    const sPose& to = tween.next->pose;
    return BuildKeyframeTransform({Math::LerpAngle(from.yAxisAngle, to.yAxisAngle, tween.ratio),
                                   Math::LerpAngle(from.xAxisAngle, to.xAxisAngle, tween.ratio),
                                   Vect2::Lerp(from.scale, to.scale, tween.ratio),
                                   Vect2::Lerp(from.translation, to.translation, tween.ratio)});
}

} // namespace Animation
