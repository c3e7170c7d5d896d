#pragma once

#include "sim/core/Aimer.h"
#include "sim/movement/AcrobaticNodes.h"
#include "sim/output/EffectSpawnParams.h"

#include <optional>

namespace Sim
{

struct sAcrobaticsAttributes;

/// Where a rope starts on its character, and where it is drawn.
struct sRopeLook
{
    sBoneRef ownerBone; ///< Without a name, the type's "grappleropebone".
    DrawLayer layer = DrawLayer::Middle;
    std::int32_t depth = 0;
};

/// The rope shown from a character to an item or a swing point. It moves nothing.
class cGrappleRope
{
public:
    explicit cGrappleRope(cGameItem& character) : owner(&character) {}

    /// Without a bone name the rope ends at the target's body.
    void AttachRopeToItem(const cGameItem& item, const sBoneRef& bone, const sRopeLook& newLook);
    void AttachRopeToSwingPoint(const sSwingPoint& point, const sRopeLook& newLook);
    void DetachRope();

    void UpdateRope(const sAcrobaticsAttributes& attributes);

private:
    enum class Target
    {
        None,
        Item,
        SwingPoint
    };

    void SetLook(const sRopeLook& newLook);
    sEffectSpawnParams MakeEffectRequest(const sAcrobaticsAttributes& attributes) const;
    std::optional<Vect2> FindEnd(const sAcrobaticsAttributes& attributes) const;

    cGameItem* owner;
    Target target = Target::None;
    ItemId targetItem = kNoItem;
    sBoneRef targetBone;
    AcrobaticNodeId targetSwingPoint = kNoAcrobaticNode;
    sRopeLook look;
    EffectId effect = kNoEffect;
};

} // namespace Sim
