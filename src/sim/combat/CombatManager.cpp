#include "sim/combat/CombatManager.h"

#include "sim/combat/ActionRegion.h"
#include "sim/combat/CombatAttributes.h"
#include "sim/combat/CombatComponent.h"
#include "sim/combat/RankedItems.h"
#include "sim/combat/Shot.h"
#include "sim/core/GameItem.h"
#include "sim/core/GameItemRegistry.h"
#include "sim/core/Simulation.h"
#include "util/StringUtil.h"

#include <utility>

namespace Sim
{
namespace
{

bool IsCandidate(const cActionRegion& region, const cGameItem& item)
{
    const cCombatComponent* combat = item.GetCombat();
    return combat && region.IsInRange(item.GetPosition()) && !combat->GetAttributes().invincible &&
           region.CanHit(item) && combat->AcceptsHitTags(region.GetHitParams(item.GetId()).tags);
}

/// The owner's preferred target comes first, then the nearest.
float RankVictim(const cGameItem* owner, const cGameItem& victim)
{
    if (!owner)
        return 0.0f;
    if (owner->GetCombat() && owner->GetCombat()->GetPreferredTargetId() == victim.GetId())
        return -1.0f;
    return owner->GetPosition().DistanceSq(victim.GetPosition());
}

} // namespace

cCombatManager::cCombatManager(cSimulation& simulation) : cSimComponent(simulation) {}

cCombatManager::~cCombatManager() = default;

void cCombatManager::SpawnRegion(cGameItem* owner, sActionRegionDef definition)
{
    regions.push_back(std::make_unique<cActionRegion>(GetSimulation(), owner, std::move(definition)));
}

void cCombatManager::DeactivateRegions(ItemId ownerId)
{
    for (const auto& region : regions)
        if (region->GetOwnerId() == ownerId)
            region->Deactivate();
}

void cCombatManager::AddShot(std::shared_ptr<const sShotDef> definition, ItemId shooterId, Vect2 origin,
                             Vect2 direction)
{
    newShots.emplace_back(GetSimulation(), std::move(definition), shooterId, origin, direction);
}

void cCombatManager::AppendDebugText(cStringBuilder& text) const
{
    text.Append("actionregs:").AppendInt(static_cast<int>(regions.size()));
    text.Append(" shots:").AppendInt(static_cast<int>(shots.size() + newShots.size())).Append("\n");
}

void cCombatManager::OnLevelStart()
{
    regions.clear();
    shots.clear();
    newShots.clear();
}

void cCombatManager::PostUpdate()
{
    AgeRegions();
    NullifyRegions();
    for (std::size_t i = 0, count = regions.size(); i < count; ++i)
        CollectHits(*regions[i]);
    ResolveShots();
}

void cCombatManager::AgeRegions()
{
    const float dt = std::exchange(stepSeconds, 0.0f);
    if (dt > 0.0f)
        std::erase_if(regions, [dt](const auto& region) { return !region->Age(dt); });
}

void cCombatManager::NullifyRegions()
{
    for (const auto& region : regions)
    {
        if (!region->CanNullify())
            continue;
        for (const auto& other : regions)
            if (other != region)
                region->Nullify(*other);
    }
}

void cCombatManager::CollectHits(cActionRegion& region)
{
    if (!region.HasShape())
        return;
    const cGameItem* owner = region.GetOwner();
    cRankedItems victims;
    GetSimulation().GetRegistry().ForEachItemInRadius(region.GetCentre(), region.GetExtent(), [&](cGameItem* item) {
        if (IsCandidate(region, *item))
            victims.Add(*item, RankVictim(owner, *item));
        return true;
    });
    for (const sRankedItem& victim : victims)
        victim.item->GetCombat()->TestActionRegion(region);
}

void cCombatManager::ResolveShots()
{
    shots.clear();
    shots.swap(newShots);
    if (shots.empty())
        return;

    combatants.clear();
    for (const cGameItem* item : GetSimulation().GetRegistry().GetActiveItems())
        if (item->GetCombat() && !item->GetCombat()->GetAttributes().invincible)
            combatants.push_back(item->GetCombat());
    for (cShot& shot : shots)
        if (shot.IsPending())
            shot.Resolve(combatants);
}

} // namespace Sim
