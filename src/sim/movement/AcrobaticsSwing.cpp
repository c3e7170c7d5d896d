// Hanging and dangling from swing points.
#include "sim/combat/CombatComponent.h"
#include "sim/core/GameItem.h"
#include "sim/core/Simulation.h"
#include "sim/movement/AcrobaticsAttributes.h"
#include "sim/movement/AcrobaticsComponent.h"
#include "sim/movement/AcrobaticsManager.h"
#include "sim/movement/Holding.h"
#include "sim/movement/MovementNames.h"
#include "sim/movement/SwingPointControllers.h"
#include "sim/physics/PhysicsComponent.h"
#include "sim/stategraph/StateGraphInstanceState.h"

#include <algorithm>

namespace Sim
{

using namespace Movement;

sSwingPoint* cAcrobaticsComponent::GetSwingPoint() const
{
    return FindSwingPoint(GetSimulation(), swingId);
}

sSwingPoint* cAcrobaticsComponent::GetTargetSwingPoint() const
{
    return FindSwingPoint(GetSimulation(), targetSwingId);
}

Vect2 cAcrobaticsComponent::GetSwingGrabOffset() const
{
    const cGameItem& item = GetItem();
    const cHashedString symbol = Attributes().swingNode;
    Vect2 offset = Attributes().swingOffset;
    Vect2 symbolPosition;
    if (IsSwinging() && symbol && item.GetStateGraph() &&
        item.GetStateGraph()->GetSymbolPosition(symbol, 0, sBoneRef::kAnySlot, symbolPosition))
        offset = symbolPosition - item.GetPosition();
    return item.GetTransform().TransformVector(offset);
}

void cAcrobaticsComponent::GrabSwingPoint(const sSwingPoint& point)
{
    cGameItem& item = GetItem();
    // A limp body can be hung from a point that somebody else holds.
    const bool limp = item.IsDead() || (item.GetCombat() && item.GetCombat()->IsUnconscious());
    if (!item.GetPhysics() || (!limp && !point.IsFreeFor(item.GetId())))
        return;
    if (!limp && !point.onWall)
        GetSimulation().GetAcrobaticsManager()->OccupyNode(point.id, item.GetId());

    targetSwingId = kNoAcrobaticNode;
    Physics().SetMotionController(nullptr);
    TellPointOwner(point, kGrabbedSwingPointEvent);
    swingId = point.id;
    grabbedRising = Physics().GetVelocity().y > 0.0f;
    item.SendStateGraphEvent(kGrabbedSwingPointEvent);

    SetBodyCarried(item, true);
    Physics().Body().velocity = {};
    Physics().SetPosition(point.position - GetSwingGrabOffset(), true);
}

void cAcrobaticsComponent::LetGoOfSwingPoint()
{
    if (const sSwingPoint* point = GetSwingPoint())
        TellPointOwner(*point, kLeftSwingPointEvent);
    if (dangling)
        StopDangle();
    dangleSpeed = 0.0f;
    swingId = kNoAcrobaticNode;
    SetBodyCarried(GetItem(), false);
    GetItem().SendStateGraphEvent(kLeftSwingPointEvent);
}

void cAcrobaticsComponent::StartDangle(float length)
{
    if (!GetSwingPoint())
        return;
    dangling = true;
    dangleDistance = length;
    Physics().SetMotionController(std::make_unique<HangFromSwingPointController>(swingId, length));
}

void cAcrobaticsComponent::StopDangle()
{
    dangling = false;
    dangleDistance = 0.0f;
    RemoveMotionController(GetItem(), MotionType::HangFromSwingPoint);
}

bool cAcrobaticsComponent::CanStartSwing() const
{
    const cGameItem& item = GetItem();
    return !IsSwinging() && Attributes().canSwing && IsFreeInAir() && !Physics().GetGroundEdge().IsValid() &&
           item.HasStateTag(kCanGrabSwingPointTag) && !item.HasStateTag(kDroppingThroughTag) &&
           !item.HasStateTag(kOnSwingPointTag);
}

/// Takes the first point in reach, which need not be the nearest.
void cAcrobaticsComponent::TryGrabSwingPoint()
{
    const sSwingPoint* found = nullptr;
    const auto consider = [&](const sSwingPoint* point) {
        found = CanGrabSwingPoint(*point) ? point : nullptr;
        return found == nullptr;
    };
    if (const cAcrobaticsManager* manager = GetSimulation().GetAcrobaticsManager())
        manager->GetSwingPointIndex().ForEachInSquare(Physics().GetPosition(), Attributes().swingGrabRadius, consider);

    if (found)
        GrabSwingPoint(*found);
    if (!GetTargetSwingPoint())
        targetSwingId = kNoAcrobaticNode;
}

bool cAcrobaticsComponent::CanGrabSwingPoint(const sSwingPoint& point) const
{
    const float reach = Attributes().swingGrabRadius;
    if (!point.IsFreeFor(GetItem().GetId()) ||
        point.position.DistanceSq(Physics().GetPosition() + GetSwingGrabOffset()) > reach * reach)
        return false;
    const bool onlyTarget = targetSwingId != kNoAcrobaticNode && GetItem().HasStateTag(kGrabOnlyTargetTag);
    return point.id == targetSwingId || !(onlyTarget || point.onWall);
}

void cAcrobaticsComponent::UpdateSwing(float dt)
{
    const sSwingPoint* point = GetSwingPoint();
    if (!point || !GetItem().HasStateTag(kOnSwingPointTag))
        return LetGoOfSwingPoint();
    if (point->onWall && HandOverToWall(*point))
        return;
    if (dangling)
        UpdateDangle(*point, dt);

    Physics().SetIgnoreGravity(true);
    if (!Physics().GetMotionController())
        Physics().Body().velocity = {};
}

bool cAcrobaticsComponent::HandOverToWall(const sSwingPoint& point)
{
    const auto wall = GetSimulation().GetAcrobaticsManager()->FindNearestEdge(point.id);
    if (!wall.edge.IsValid())
        return false;

    LetGoOfSwingPoint();
    Physics().Body().velocity = wall.point - point.position;
    Physics().SetPosition(wall.point + wall.direction, true);
    if (Physics().GetContactKind() == ContactKind::Wall)
        Physics().FacePoint(wall.point);
    return true;
}

void cAcrobaticsComponent::UpdateDangle(const sSwingPoint& point, float dt)
{
    if (GetItem().HasStateTag("stealthkill"_hash))
        dangleDistance = Physics().GetPosition().Distance(point.position);
    dangleDistance -= dangleSpeed * dt;
    if (Attributes().maxDangleDistance > 0.0f)
        dangleDistance = std::min(dangleDistance, Attributes().maxDangleDistance);
    if (Attributes().minDangleDistance > 0.0f)
        dangleDistance = std::max(dangleDistance, Attributes().minDangleDistance);

    if (auto* hang = dynamic_cast<HangFromSwingPointController*>(Physics().GetMotionController()))
        hang->SetRopeLength(dangleDistance);
}

void cAcrobaticsComponent::TellPointOwner(const sSwingPoint& point, cHashedString event) const
{
    if (cGameItem* owner = GetSimulation().FindGameItem(point.owner))
        owner->SendStateGraphEvent(event);
}

float cAcrobaticsComponent::GetAngleToTarget() const
{
    const sSwingPoint* target = GetTargetSwingPoint();
    return target && GetItem().GetCombat() ? GetItem().GetCombat()->GetAngleToPoint(target->position) : 0.0f;
}

} // namespace Sim
