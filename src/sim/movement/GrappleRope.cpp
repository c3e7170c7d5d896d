#include "sim/movement/GrappleRope.h"

#include "sim/core/GameItem.h"
#include "sim/core/Simulation.h"
#include "sim/movement/AcrobaticsAttributes.h"
#include "sim/output/SimExternalInterface.h"
#include "sim/stategraph/StateGraphInstanceState.h"

namespace Sim
{

void cGrappleRope::AttachRopeToItem(const cGameItem& item, const sBoneRef& bone, const sRopeLook& newLook)
{
    SetLook(newLook);
    target = Target::Item;
    targetItem = item.GetId();
    targetBone = bone;
}

void cGrappleRope::AttachRopeToSwingPoint(const sSwingPoint& point, const sRopeLook& newLook)
{
    SetLook(newLook);
    target = Target::SwingPoint;
    targetSwingPoint = point.id;
}

void cGrappleRope::DetachRope()
{
    if (SimExternalInterface* external = owner->GetSimulation().GetExternalInterface(); external && effect != kNoEffect)
        external->StopEffect(effect, true);
    // Also when the rope was never drawn: a rope detached before its first update stays detached.
    *this = cGrappleRope(*owner);
}

void cGrappleRope::UpdateRope(const sAcrobaticsAttributes& attributes)
{
    SimExternalInterface* external = owner->GetSimulation().GetExternalInterface();
    if (target == Target::None || !external)
        return;
    if (effect == kNoEffect)
        effect = external->SpawnEffect(MakeEffectRequest(attributes));
    if (effect == kNoEffect)
        return;

    const std::optional<Vect2> end = FindEnd(attributes);
    if (!end)
        DetachRope();
    else if (external->IsEffectAlive(effect))
        external->SetEffectPoints(effect, {&*end, 1});
    else
        effect = kNoEffect;
}

void cGrappleRope::SetLook(const sRopeLook& newLook)
{
    // A running effect cannot move to another bone.
    if (newLook.ownerBone != look.ownerBone)
        DetachRope();
    look = newLook;
}

sEffectSpawnParams cGrappleRope::MakeEffectRequest(const sAcrobaticsAttributes& attributes) const
{
    const sBoneRef& bone = look.ownerBone.name ? look.ownerBone : attributes.grappleRopeBone;
    sEffectSpawnParams request;
    request.effect = attributes.grappleRopeEffect.GetId();
    request.attachment = owner->GetTransform();
    request.ownerId = owner->GetId();
    request.symbol = bone.name;
    request.symbolSkip = bone.skip;
    request.follow = true;
    request.layer = look.layer;
    request.depth = look.depth;
    return request;
}

std::optional<Vect2> cGrappleRope::FindEnd(const sAcrobaticsAttributes& attributes) const
{
    const cSimulation& simulation = owner->GetSimulation();
    if (target == Target::SwingPoint)
    {
        const sSwingPoint* point = FindSwingPoint(simulation, targetSwingPoint);
        return point ? std::optional(point->position + attributes.swingRopeOffset) : std::nullopt;
    }

    const cGameItem* item = simulation.FindGameItem(targetItem);
    if (item && !targetBone.name)
        return item->GetPosition();
    Vect2 position;
    if (item && item->GetStateGraph() &&
        item->GetStateGraph()->GetSymbolPosition(targetBone.name, targetBone.skip, targetBone.slot, position))
        return position;
    return std::nullopt;
}

} // namespace Sim
