#pragma once

#include "animation/AnimationVisitor.h"

namespace Animation
{

/// Draws one frame of a widget's animation, unshaded.
class cAnimUIRenderer final : public cAnimDrawingVisitor
{
public:
    using cAnimDrawingVisitor::cAnimDrawingVisitor;

    bool BeginAnimation(const sAnimParams& params, float frame, const cAnimation& animation) override;
    bool EndAnimation(const sAnimParams& params, const cAnimation& animation) override;
    bool VisitSprite(const sAnimParams& params, const cSpriteAnim& sprite, const sSpriteCell& cell) override;
};

} // namespace Animation
