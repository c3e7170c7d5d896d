#pragma once

#include "animation/AnimationVisitor.h"

namespace Animation
{

/// Draws one frame of an animation as the quads of an effect.
class cAnimFXRenderer final : public cAnimDrawingVisitor
{
public:
    cAnimFXRenderer(const sItemAnimSet& animSet, int technique) : cAnimDrawingVisitor(animSet), technique(technique) {}

    bool VisitSprite(const sAnimParams& params, const cSpriteAnim& sprite, const sSpriteCell& cell) override;

private:
    int technique;
};

} // namespace Animation
