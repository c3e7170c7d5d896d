#include "animation/AnimationVisitor.h"

#include "animation/Keyframe.h"

#include <algorithm>

namespace Animation
{

bool cAnimationVisitor::VisitKeyframe(const sAnimParams& params, sAnimParams& child, const sTween& tween)
{
    ComposeKeyframeTransform(params, child, tween);
    return true;
}

void cAnimationVisitor::ComposeKeyframeTransform(const sAnimParams& params, sAnimParams& child, const sTween& tween)
{
    Matrix23 local = BuildTweenedKeyframeTransform(tween);
    ApplySymbolOverrides(tween.keyframe.symbol, local, overrides);
    child.transform = Matrix23::Multiply(local, params.transform);
}

bool cAnimDrawingVisitor::VisitKeyframe(const sAnimParams& params, sAnimParams& child, const sTween& tween)
{
    ComposeKeyframeTransform(params, child, tween);
    ComposeKeyframeColour(child, tween);
    return true;
}

void cAnimDrawingVisitor::ComposeKeyframeColour(sAnimParams& child, const sTween& tween) const
{
    const sKeyframe& from = tween.keyframe;
    const sKeyframe& to = tween.next ? *tween.next : from;
    const float t = std::clamp(tween.ratio, 0.0f, 1.0f);
    ComposeColourTransform(child.colour, sColourTransform::Lerp(from.colour, to.colour, t));

    const sItemAnimSet& set = GetAnimSet();
    const auto hdrShare = [&](float amount) {
        return (from.symbol == set.hdrSymbol ? (1.0f - t) * amount : 0.0f) +
               (to.symbol == set.hdrSymbol ? t * amount : 0.0f);
    };
    child.bloom += hdrShare(set.bloom);
    child.toWhite += hdrShare(set.toWhite);
}

bool cAnimationVisitor::CanEnter(const cAnimation& animation) const
{
    const auto end = beingWalked.begin() + depth;
    return end != beingWalked.end() && std::find(beingWalked.begin(), end, &animation) == end;
}

} // namespace Animation
