#include "animation/GeometryVisitors.h"

#include "animation/SpriteAnim.h"

#include <algorithm>

namespace Animation
{

bool cAnimCollectCollisionVisitor::BeginAnimation(const sAnimParams&, float, const cAnimation& animation)
{
    listedDepth += IsListed(animation);
    return true;
}

bool cAnimCollectCollisionVisitor::EndAnimation(const sAnimParams&, const cAnimation& animation)
{
    listedDepth -= IsListed(animation);
    return true;
}

bool cAnimCollectCollisionVisitor::VisitSprite(const sAnimParams& params, const cSpriteAnim& sprite,
                                               const sSpriteCell& cell)
{
    if (listedDepth > 0 || symbols.empty() || IsListed(sprite))
    {
        const auto [a, b, c, d] = cell.GetQuad(params.transform);
        triangles.insert(triangles.end(), {a, b, c, a, c, d});
    }
    return true;
}

bool cAnimCollectCollisionVisitor::IsListed(const cAnimation& animation) const
{
    return std::ranges::find(symbols, animation.GetNameHash()) != symbols.end();
}

bool AnimAABBVisitor::VisitSprite(const sAnimParams& params, const cSpriteAnim&, const sSpriteCell& cell)
{
    if (cell.imageName)
        for (const Vect2 corner : cell.GetQuad(params.transform))
            box.Extend(corner);
    return true;
}

AABB GetAnimationBounds(const cAnimation& animation, cHashedString lookupKey)
{
    AABB bounds;
    for (std::uint16_t frame = 0; frame < animation.GetFrameCount(); ++frame)
    {
        AnimAABBVisitor visitor({.lookupKey = lookupKey});
        animation.Evaluate({.frame = frame}, visitor);
        if (const Vect2 size = visitor.box.GetSize(); size.x > 0.0f && size.y > 0.0f)
            bounds.Extend(visitor.box);
    }
    return bounds;
}

} // namespace Animation
