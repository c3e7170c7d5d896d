#pragma once

#include "animation/AnimationVisitor.h"

namespace Animation
{

/// Draws one frame of an animation as the quads of an effect.
class cAnimFXRenderer final : public cAnimationVisitor
{
public:
    cAnimFXRenderer(const sItemAnimSet& animSet, int technique) : cAnimationVisitor(animSet), technique(technique) {}

    bool VisitSprite(const sAnimParams& params, const cSpriteAnim& sprite, const sSpriteCell& cell) override;
    bool VisitKeyframe(const sAnimParams& params, sAnimParams& child, const sTween& tween) override;

private:
    int technique;
};

} // namespace Animation
