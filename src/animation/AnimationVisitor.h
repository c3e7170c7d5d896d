#pragma once

#include "animation/AnimParams.h"
#include "animation/ItemAnimSet.h"
#include "animation/SymbolOverrideTable.h"

#include <array>

namespace Animation
{

class cSpriteAnim;
struct sAnimLayer;
struct sSpriteCell;
struct sTween;

/// Base of everything that walks a frame. It lives for one walk; a false answer from any step but `AcceptLayer`
/// ends that walk.
class cAnimationVisitor
{
public:
    explicit cAnimationVisitor(const sItemAnimSet& animSet) : animSet(animSet) {}
    virtual ~cAnimationVisitor() = default;

    virtual bool BeginAnimation(const sAnimParams&, float /*frame*/, const cAnimation&) { return true; }
    virtual bool EndAnimation(const sAnimParams&, const cAnimation&) { return true; }
    virtual bool VisitSprite(const sAnimParams&, const cSpriteAnim&, const sSpriteCell&) { return true; }

    /// Turns `child`, a copy of `params`, into the parameters of the placed symbol.
    virtual bool VisitKeyframe(const sAnimParams& params, sAnimParams& child, const sTween& tween);
    virtual bool EndKeyframe() { return true; }

    virtual bool AcceptLayer(const cAnimation&, const sAnimLayer&) { return true; }
    virtual const sItemAnimSet& GetAnimSet() const { return animSet; }

    sSymbolOverrideTable overrides;

protected:
    void ComposeKeyframeTransform(const sAnimParams& params, sAnimParams& child, const sTween& tween);

private:
    friend class cRefAnim;

    /// Lets a walk skip an animation that places itself.
    bool CanEnter(const cAnimation& animation) const;

    sItemAnimSet animSet;
    std::array<const cAnimation*, 64> beingWalked;
    std::size_t depth = 0;
};

/// Base of the visitors that draw: a placed symbol also takes the keyframe's colour, bloom and to-white.
class cAnimDrawingVisitor : public cAnimationVisitor
{
public:
    using cAnimationVisitor::cAnimationVisitor;

    bool VisitKeyframe(const sAnimParams& params, sAnimParams& child, const sTween& tween) override;

private:
    void ComposeKeyframeColour(sAnimParams& child, const sTween& tween) const;
};

} // namespace Animation
