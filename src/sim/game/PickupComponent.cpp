#include "sim/game/PickupComponent.h"

#include "sim/core/GameItemAttributes.h"
#include "sim/core/GameItemRegistry.h"
#include "sim/core/Simulation.h"
#include "sim/game/PlayerInventoryComponent.h"
#include "sim/physics/PhysicsComponent.h"
#include "util/LuaObject.h"

namespace Sim
{

void sPickupAttributes::Load(const LuaObject& lua)
{
    lua.Get("charges", charges);
    lua.Get("value", value);
}

cPickupComponent::cPickupComponent(cGameItem& owner)
    : cGameItemComponent(owner), cashValue(owner.GetAttributes().pickup->value),
      charges(owner.GetAttributes().pickup->charges)
{
}

bool cPickupComponent::GetValue(cHashedString key, sValue& out) const
{
    if (key != "ispickedup"_hash)
        return false;
    out = sValue(holderId != kNoItem);
    return true;
}

// The holder's side.

cGameItem* cPlayerInventoryComponent::GetHeldItem() const
{
    return GetSimulation().FindGameItem(heldItemId);
}

void cPlayerInventoryComponent::Hold(cGameItem* item)
{
    if (const cGameItem* former = GetHeldItem(); former && former->GetPickup())
        former->GetPickup()->SetHolderId(kNoItem);
    heldItemId = item && item->GetPickup() ? item->GetId() : kNoItem;
    if (heldItemId != kNoItem)
        item->GetPickup()->SetHolderId(GetItem().GetId());
}

void cPlayerInventoryComponent::PickUpNearest(float radius)
{
    if (GetHeldItem())
        return;

    const Vect2 centre = GetItem().GetPosition();
    cGameItem* nearest = nullptr;
    float nearestDistance = radius;
    GetSimulation().GetRegistry().ForEachItemInRadius(centre, radius, [&](cGameItem* item) {
        const bool free = item != &GetItem() && item->GetPickup() && item->GetPickup()->GetHolderId() == kNoItem;
        if (const float distance = centre.Distance(item->GetPosition()); free && distance <= nearestDistance)
        {
            nearest = item;
            nearestDistance = distance;
        }
        return true;
    });
    Hold(nearest);
    if (nearest)
        nearest->SendStateGraphEvent("onpickedup"_hash);
}

void cPlayerInventoryComponent::DropHeldItem(Vect2 offset, Vect2 speed, cHashedString state)
{
    cGameItem* held = GetHeldItem();
    if (!held)
        return;

    const cGameItem& holder = GetItem();
    if (cPhysicsComponent* physics = held->GetPhysics())
    {
        const Matrix23 frame = holder.GetTransform();
        const Vect2 carried = holder.GetPhysics() ? holder.GetPhysics()->GetVelocity() : Vect2{};
        physics->SetPosition(frame.TransformPoint(offset), false);
        physics->SetFacingRight(holder.IsFacingRight());
        physics->Body().AddMove(frame.TransformVector(speed) + carried);
    }
    Hold(nullptr);
    held->GoToState(state);
}

void cPlayerInventoryComponent::RetireHeldItem()
{
    if (!GetHeldItem())
        return;
    GetSimulation().GetRegistry().RetireItem(heldItemId);
    heldItemId = kNoItem;
    GetItem().UpdateSkin();
}

void cPlayerInventoryComponent::UsePickupCharge()
{
    if (const cGameItem* held = GetHeldItem(); held && held->GetPickup()->UseCharge())
        RetireHeldItem();
}

/// Carries the held item along.
void cPlayerInventoryComponent::PostUpdate()
{
    const cGameItem* held = GetHeldItem();
    if (cPhysicsComponent* physics = held ? held->GetPhysics() : nullptr)
    {
        physics->SetPosition(GetItem().GetPosition(), false);
        physics->SetFacingRight(GetItem().IsFacingRight());
        physics->ScaleVelocity(0.0f);
    }
}

void cPlayerInventoryComponent::OnItemDestroyed()
{
    Hold(nullptr);
}

} // namespace Sim
