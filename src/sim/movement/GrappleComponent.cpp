#include "sim/movement/GrappleComponent.h"

#include "sim/core/Aimer.h"
#include "sim/core/GameItem.h"
#include "sim/core/GameItemAttributes.h"
#include "sim/core/Simulation.h"
#include "sim/output/RenderPackets.h"
#include "sim/physics/PhysicsComponent.h"
#include "sim/stategraph/StateGraphInstanceState.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace Sim
{
namespace
{

/// Where the symbol that pins `grapplee` lies in the current frame of `item`.
std::optional<Matrix23> FindPin(const cGameItem& item, const cGameItem& grapplee,
                                std::uint32_t slot = sBoneRef::kAnySlot)
{
    const cHashedString symbol = grapplee.GetAttributes().grapple->grappleNode;
    const auto symbolSlot = static_cast<std::uint8_t>(std::min<std::uint32_t>(slot, sBoneRef::kAnySlot));
    Matrix23 transform;
    if (item.GetStateGraph() && item.GetStateGraph()->GetSymbolTransform(symbol, 0, symbolSlot, transform))
        return transform;
    return std::nullopt;
}

Vect2 PositionOr(const std::optional<Matrix23>& pin, Vect2 fallback)
{
    return pin ? pin->GetTranslation() : fallback;
}

/// Sweeps from the partner's place, so that the body never ends up beyond a wall between the two.
void PlaceBeside(cPhysicsComponent& physics, const cGameItem& partner, Vect2 target)
{
    physics.SetPosition(partner.GetPosition(), false);
    physics.SetPosition(target, true);
}

} // namespace

void cGrappleComponent::PostUpdate()
{
    if (HasGrapplee() && !GetItem().HasStateTag("grapple"_hash))
        ReleaseAll();
    for (auto entry = slots.begin(); entry != slots.end();)
    {
        auto& [slot, attachment] = *entry++;
        cGameItem* grapplee = GetSimulation().FindGameItem(attachment.item);
        if (!grapplee || !Pin(*grapplee, slot, attachment))
            ReleaseSlot(slot);
    }
}

void cGrappleComponent::OnItemDestroyed()
{
    // Or the grapplees would stay weightless and held, by nothing, for ever.
    ReleaseAll();
}

bool cGrappleComponent::GetValue(cHashedString key, sValue& out) const
{
    if (key == "hasgrapplee"_hash)
        out = sValue(HasGrapplee());
    else if (key == "hasgrappler"_hash)
        out = sValue(IsHeld());
    else if (key == "isgrappling"_hash)
        out = sValue(HasGrapplee() || IsHeld());
    else
        return false;
    return true;
}

void cGrappleComponent::AddRenderPackets(Replay::sReplayPacket&, Replay::sGameItemReplayPacket& entry)
{
    if (IsHeld())
    {
        entry.held = true;
        entry.holderId = holder;
        entry.buildName = GetItem().GetAttributes().grapple->buildName;
    }
    for (const auto& [slot, attachment] : slots)
        entry.grapplees.push_back({slot, attachment.item});
}

void cGrappleComponent::AttachItem(std::uint32_t slot, cGameItem* item, bool moveGrappler)
{
    if (!item || !item->GetGrapple() || !item->GetAttributes().grapple->canBeGrappled)
        return;
    if (const cGameItem* formerHolder = item->GetGrapple()->GetHolder())
        formerHolder->GetGrapple()->ReleaseItem(item->GetId());
    ReleaseSlot(slot);

    slots[slot] = {item->GetId(), moveGrappler};
    item->GetGrapple()->holder = GetItem().GetId();
    if (item->GetPhysics())
        item->GetPhysics()->SetIgnoreGravity(true);
    GetItem().SendStateGraphEvent("grapple"_hash);
    item->SendStateGraphEvent("grappled"_hash);
}

void cGrappleComponent::ReleaseSlot(std::uint32_t slot, const sGrappleRelease& how)
{
    // The slot is emptied first: a new state's actions may fill it again.
    cGameItem* grapplee = GetAttachedItem(slot);
    slots.erase(slot);
    if (grapplee)
        Detach(*grapplee, slot, how);
}

void cGrappleComponent::ReleaseItem(ItemId item)
{
    ReleaseSlot(FindSlotOfItem(item));
}

cGameItem* cGrappleComponent::GetAttachedItem(std::uint32_t slot) const
{
    const auto found = slots.find(slot);
    return found != slots.end() ? GetSimulation().FindGameItem(found->second.item) : nullptr;
}

std::uint32_t cGrappleComponent::FindSlotOfItem(ItemId item) const
{
    for (const auto& [slot, attachment] : slots)
        if (attachment.item == item)
            return slot;
    return kNoSlot;
}

cGameItem* cGrappleComponent::GetHolder() const
{
    return GetSimulation().FindGameItem(holder);
}

void cGrappleComponent::ReleaseAll()
{
    while (HasGrapplee())
        ReleaseSlot(slots.begin()->first);
}

void cGrappleComponent::Detach(cGameItem& grapplee, std::uint32_t slot, const sGrappleRelease& how)
{
    grapplee.GetGrapple()->holder = kNoItem;
    if (cPhysicsComponent* physics = grapplee.GetPhysics())
    {
        physics->SetIgnoreGravity(false);
        physics->Body().velocity = {};
        physics->SetFacingRight(GetItem().IsFacingRight() == how.matchFacing);
    }
    if (how.state)
        PutDown(grapplee, slot, how);
    else
        grapplee.SendStateGraphEvent("releasedfromgrapple"_hash);
}

/// Starts the new state with the grapplee's own symbol where the holder's was, so that the picture does not jump.
void cGrappleComponent::PutDown(cGameItem& grapplee, std::uint32_t slot, const sGrappleRelease& how)
{
    const Vect2 heldAt = PositionOr(FindPin(GetItem(), grapplee, slot), grapplee.GetPosition());
    grapplee.GoToState(how.state);

    cPhysicsComponent* physics = grapplee.GetPhysics();
    if (!physics || physics->IsFixed())
        return;
    const Vect2 target = physics->GetPosition() + (heldAt - PositionOr(FindPin(grapplee, grapplee), heldAt));
    if (how.ignoreCollision)
        physics->SetPosition(target, false);
    else
        PlaceBeside(*physics, GetItem(), target);
}

/// False when the holder's frame has no place for the grapplee.
bool cGrappleComponent::Pin(cGameItem& grapplee, std::uint32_t slot, sGrappleAttachment& attachment)
{
    const std::optional<Matrix23> pin = FindPin(GetItem(), grapplee, slot);
    if (!pin)
        return false;

    cPhysicsComponent* physics = grapplee.GetPhysics();
    if (std::exchange(attachment.moveGrappler, false))
        MoveToGrapplee(grapplee, pin->GetTranslation());
    else if (physics && !physics->IsFixed())
    {
        PlaceBeside(*physics, GetItem(), pin->GetTranslation());
        physics->SetFacingRight(pin->TransformVector({1.0f, 0.0f}).x > 0.0f);
    }
    return true;
}

/// On the ground the two bodies meet, in the air their symbols.
void cGrappleComponent::MoveToGrapplee(const cGameItem& grapplee, Vect2 pin)
{
    cPhysicsComponent* physics = GetItem().GetPhysics();
    if (!physics)
        return;
    Vect2 target = grapplee.GetPosition();
    if (grapplee.GetPhysics() && grapplee.GetPhysics()->GetContactKind() == ContactKind::Air)
        target = physics->GetPosition() - (pin - PositionOr(FindPin(grapplee, grapplee), target));
    PlaceBeside(*physics, grapplee, target);
    physics->SetFacingRight(grapplee.IsFacingRight());
}

} // namespace Sim
