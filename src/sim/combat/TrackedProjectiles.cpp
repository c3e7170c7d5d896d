#include "sim/combat/TargetingComponent.h"
#include "sim/core/GameItem.h"
#include "sim/core/Simulation.h"

namespace Sim
{
namespace
{

ItemId LookUp(const std::map<cHashedString, ItemId>& items, cHashedString consumable)
{
    const auto found = items.find(consumable);
    return found == items.end() ? kNoItem : found->second;
}

} // namespace

void TargetingComponent::SetTaggedItem(cHashedString consumable, ItemId itemId)
{
    if (cGameItem* previous = GetSimulation().FindGameItem(LookUp(trackedProjectiles, consumable)))
        previous->SendStateGraphEvent("remoteretire"_hash);
    trackedProjectiles[consumable] = itemId;
}

bool TargetingComponent::IsTracked(cHashedString consumable) const
{
    return LookUp(trackedProjectiles, consumable) != kNoItem;
}

void TargetingComponent::RemoveTag(cHashedString consumable)
{
    if (cGameItem* projectile = GetSimulation().FindGameItem(LookUp(trackedProjectiles, consumable)))
    {
        projectile->SendStateGraphEvent("remoteactivate"_hash);
        GetItem().SendStateGraphEvent("remoteactivate"_hash);
    }
    trackedProjectiles.erase(consumable);
}

void TargetingComponent::ClearAllTags()
{
    for (const auto& [consumable, itemId] : trackedProjectiles)
        SetTaggedItem(consumable, kNoItem);
    trackedProjectiles.clear();
}

void TargetingComponent::ForgetLostProjectiles()
{
    std::erase_if(trackedProjectiles,
                  [&](const auto& tracked) { return !GetSimulation().FindGameItem(tracked.second); });
}

ItemId TargetingComponent::GetTagTarget(cHashedString consumable) const
{
    return LookUp(lastLaunched, consumable);
}

} // namespace Sim
