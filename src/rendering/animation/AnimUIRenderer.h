#pragma once

#include "animation/AnimationVisitor.h"

namespace Animation
{

/// Draws one frame of a widget's animation, unshaded.
class cAnimUIRenderer final : public cAnimationVisitor
{
public:
    using cAnimationVisitor::cAnimationVisitor;

    bool BeginAnimation(const sAnimParams& params, float frame, const cAnimation& animation) override;
    bool EndAnimation(const sAnimParams& params, const cAnimation& animation) override;
    bool VisitSprite(const sAnimParams& params, const cSpriteAnim& sprite, const sSpriteCell& cell) override;
    bool VisitKeyframe(const sAnimParams& params, sAnimParams& child, const sTween& tween) override;
};

} // namespace Animation
