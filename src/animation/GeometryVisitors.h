#pragma once

#include "animation/AnimationVisitor.h"
#include "util/AABB.h"

#include <span>
#include <vector>

namespace Animation
{

/// Appends two triangles, of three points each, for every sprite that is a listed symbol or lies inside one.
/// An empty list takes every sprite.
class cAnimCollectCollisionVisitor : public cAnimationVisitor
{
public:
    cAnimCollectCollisionVisitor(const sItemAnimSet& animSet, std::span<const cHashedString> symbols,
                                 std::vector<Vect2>& triangles)
        : cAnimationVisitor(animSet), symbols(symbols), triangles(triangles)
    {
    }

    bool BeginAnimation(const sAnimParams& params, float frame, const cAnimation& animation) override;
    bool EndAnimation(const sAnimParams& params, const cAnimation& animation) override;
    bool VisitSprite(const sAnimParams& params, const cSpriteAnim& sprite, const sSpriteCell& cell) override;

private:
    bool IsListed(const cAnimation& animation) const;

    std::span<const cHashedString> symbols;
    std::vector<Vect2>& triangles;
    int listedDepth = 0;
};

/// Measures the sprites that name an image.
class AnimAABBVisitor : public cAnimationVisitor
{
public:
    using cAnimationVisitor::cAnimationVisitor;

    bool VisitSprite(const sAnimParams& params, const cSpriteAnim& sprite, const sSpriteCell& cell) override;

    AABB box;
};

/// The box round every frame, with symbols found through one lookup table alone. Empty when nothing shows.
AABB GetAnimationBounds(const cAnimation& animation, cHashedString lookupKey);

} // namespace Animation
