#include "sim/game/TeleporterComponent.h"

#include "sim/core/GameItemAttributes.h"
#include "sim/core/GameItemRegistry.h"
#include "sim/core/Simulation.h"
#include "sim/movement/GrappleComponent.h"
#include "sim/physics/PhysicsComponent.h"
#include "util/LuaObject.h"

#include <utility>

namespace Sim
{

void sTeleporterAttributes::Load(const LuaObject& lua)
{
    if (lua.Has("link"))
        link = lua.GetHash("link");
}

void TeleporterComponent::SendGrapplee(std::uint32_t slot, float delay)
{
    cGrappleComponent* grapple = GetItem().GetGrapple();
    const cGameItem* traveller = grapple ? grapple->GetAttachedItem(slot) : nullptr;
    if (!traveller || !FindDestination())
        return;
    grapple->ReleaseSlot(slot);
    Begin({traveller->GetId(), slot, false, delay});
}

void TeleporterComponent::SendHolder(float delay)
{
    const cGameItem* traveller = GetItem().GetHolder();
    if (!traveller || !FindDestination())
        return;
    const std::uint32_t slot = traveller->GetGrapple()->FindSlotOfItem(GetItem().GetId());
    if (slot == cGrappleComponent::kNoSlot)
        return;
    traveller->GetGrapple()->ReleaseSlot(slot);
    Begin({traveller->GetId(), slot, true, delay});
}

void TeleporterComponent::Update(float dt)
{
    if (!transfer)
        return;
    transfer->delay -= dt;
    if (transfer->delay <= 0.0f)
        Arrive();
    else if (cGameItem* traveller = GetSimulation().FindGameItem(transfer->traveller))
        traveller->Freeze(transfer->delay);
}

cGameItem* TeleporterComponent::FindDestination() const
{
    const cGameItem& item = GetItem();
    std::vector<cGameItem*> linked;
    if (const std::optional<std::uint32_t> group = item.FindLinkedGroup(item.GetAttributes().teleporter->link))
        CollectLinkedGroupItems(GetSimulation(), *group, item.GetId(), linked);
    return linked.empty() ? nullptr : linked.front();
}

void TeleporterComponent::Begin(const sTransfer& next)
{
    // Nobody is left behind in the doorway.
    if (transfer)
        Arrive();
    transfer = next;
    Update(0.0f);
}

void TeleporterComponent::Arrive()
{
    const sTransfer arrival = *std::exchange(transfer, std::nullopt);
    cGameItem* traveller = GetSimulation().FindGameItem(arrival.traveller);
    cGameItem* destination = FindDestination();
    if (!traveller || !destination)
        return;

    traveller->Freeze(0.0f);
    if (cPhysicsComponent* physics = traveller->GetPhysics())
        physics->SetPosition(destination->GetPosition(), false);
    destination->SendStateGraphEvent("onteleport"_hash);

    const auto [holder, held] =
        arrival.travellerHolds ? std::pair(traveller, destination) : std::pair(destination, traveller);
    if (cGrappleComponent* grapple = holder->GetGrapple())
        grapple->AttachItem(arrival.slot, held, arrival.travellerHolds);
}

} // namespace Sim
