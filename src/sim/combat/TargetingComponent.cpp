#include "sim/combat/TargetingComponent.h"

#include "sim/combat/CombatAttributes.h"
#include "sim/combat/CombatQueries.h"
#include "sim/combat/TargetingAttributes.h"
#include "sim/combat/TargetingDisplay.h"
#include "sim/core/Costume.h"
#include "sim/core/GameItemAttributes.h"
#include "sim/core/GameItemRegistry.h"
#include "sim/game/PlayerInventoryComponent.h"
#include "sim/physics/Trajectory.h"
#include "sim/stategraph/StateGraphInstanceState.h"
#include "util/Units.h"

namespace Sim
{
namespace
{

/// State parameters: where the hand is when the state lets go of a projectile.
constexpr cHashedString kReleaseX{0x05E824CA};
constexpr cHashedString kReleaseY{0x05E824CB};

} // namespace

TargetingComponent::TargetingComponent(cGameItem& owner)
    : cGameItemComponent(owner), trajectory(std::make_unique<Physics::cTrajectory>()),
      display(std::make_unique<cTargetingDisplay>(*this))
{
}

TargetingComponent::~TargetingComponent() = default;

const sTargetingAttributes& TargetingComponent::GetTargetingAttributes() const
{
    return *GetItem().GetAttributes().targeting;
}

const sProjectileEntry* TargetingComponent::GetSelectedProjectile() const
{
    const cPlayerInventoryComponent* inventory = GetItem().GetInventory();
    return inventory ? GetTargetingAttributes().FindProjectile(inventory->GetSelectedItem()) : nullptr;
}

const sProjectileEntry* TargetingComponent::GetAlwaysAimingProjectile() const
{
    if (const cPlayerInventoryComponent* inventory = GetItem().GetInventory())
        for (const sInventoryItem& held : inventory->GetItems())
            if (const sProjectileEntry* entry = GetTargetingAttributes().FindProjectile(held.name);
                entry && entry->alwaysAiming)
                return entry;
    return nullptr;
}

Vect2 TargetingComponent::GetAimVector() const
{
    const StateGraph::cStateGraphInstanceState* graph = GetItem().GetStateGraph();
    if (!graph || (!graph->HasStateParam(kReleaseX) && !graph->HasStateParam(kReleaseY)))
        return GetInputAimVector();
    return GetItem().GetTransform().TransformVector({graph->GetStateParam(kReleaseX), graph->GetStateParam(kReleaseY)});
}

Vect2 TargetingComponent::GetInputAimVector() const
{
    const auto& combat = GetItem().GetAttributes().combat;
    Vect2 offset = combat ? combat->aimBasePos : Vect2();
    if (const StateGraph::cStateGraphInstanceState* graph = GetItem().GetStateGraph())
        offset = {graph->GetStateParam("aimoffsetx"_hash, offset.x), graph->GetStateParam("aimoffsety"_hash, offset.y)};
    return GetItem().GetTransform().TransformVector(offset);
}

Vect2 TargetingComponent::GetAimOrigin() const
{
    return GetItem().GetPosition() + GetInputAimVector();
}

bool TargetingComponent::IsRestrained() const
{
    return GetItem().IsHeld() || GetItem().HasStateTag("no_reactions"_hash);
}

bool TargetingComponent::IsDisabled() const
{
    return GetItem().IsDead() || GetItem().HasStateTag("dead"_hash) || IsRestrained();
}

void TargetingComponent::SetAiming(bool aim)
{
    if (!aim)
    {
        aimBlocked = false;
        StopAiming();
    }
    else if (!aiming && !aimBlocked && !IsRestrained())
        StartAiming();
}

void TargetingComponent::BreakOutOfAiming()
{
    StopAiming();
    aimBlocked = true;
}

void TargetingComponent::StartAiming()
{
    const sTargetingAttributes& attributes = GetTargetingAttributes();
    const cGameItem& self = GetItem();
    if (self.GetInventory() && !self.GetInventory()->IsPurchased(attributes.aimingUnlock))
        return;
    aiming = true;
    const sCostume* costume = self.GetLoadout();
    GetSimulation().SetTimeScale(costume ? costume->aimingSpeed : attributes.aimingSimSpeed,
                                 attributes.aimingSlowDownTime);

    const sProjectileEntry* entry = GetSelectedProjectile();
    if (!entry || self.HasStateTag("noaim"_hash))
        return;
    if (entry->targetMode == TargetMode::Area)
        display->ShowAreaTargets(*entry, self.GetPosition(), entry->areaRadius);
    display->RefreshTaggableItemMarks(*entry);
    if (entry->canTagSwingPoints)
        display->ShowTaggableSwingPointMarks(entry->aimDistance);
}

void TargetingComponent::StopAiming()
{
    if (!aiming)
        return;
    // Cleared first: the old target reacts at once, and its actions may ask to stop aiming too.
    aiming = false;
    GetSimulation().SetTimeScale(1.0f, GetTargetingAttributes().aimingSpeedUpTime);
    ClearAim();
}

void TargetingComponent::Update(float)
{
    if (aiming)
        UpdateAiming();
    else
        HoldTaggedSwingPoints();
    UpdateAlwaysAiming();
    ForgetLostProjectiles();
}

void TargetingComponent::UpdateAiming()
{
    if (!DrainEnergy() || IsDisabled())
    {
        BreakOutOfAiming();
        return;
    }
    const sProjectileEntry* entry = GetSelectedProjectile();
    if (!entry)
        return;
    UpdateAimState(mainAim, *entry);
    if (!aiming)
        return;
    display->UpdateAimEffects(mainAim, *entry);
    display->RefreshTaggableItemMarks(*entry);
}

bool TargetingComponent::DrainEnergy() const
{
    const float drain = GetTargetingAttributes().aimingEnergyDrain;
    cPlayerInventoryComponent* inventory = GetItem().GetInventory();
    if (drain <= 0.0f || !inventory)
        return true;
    // Paid in real time, so that slow motion does not make aiming cheaper.
    inventory->UseEnergy(drain * kTickSeconds);
    return inventory->GetEnergy() > 0.0f;
}

void TargetingComponent::HoldTaggedSwingPoints() const
{
    cAcrobaticsManager* acrobatics = GetSimulation().GetAcrobaticsManager();
    for (const sProjectileFlight& flight : flights)
        if (acrobatics && flight.active && flight.swingPointId != kNoAcrobaticNode)
            acrobatics->OccupyNode(flight.swingPointId, GetItem().GetId());
}

void TargetingComponent::UpdateAlwaysAiming()
{
    if (IsDisabled())
        ResetAimState(alwaysAim);
    else if (const sProjectileEntry* entry = GetAlwaysAimingProjectile())
    {
        UpdateAimState(alwaysAim, *entry);
        display->UpdateAlwaysAimingEffect(alwaysAim);
    }
}

void TargetingComponent::Reset()
{
    for (const sProjectileFlight& flight : flights)
        AbandonFlight(flight);
    flights.clear();
    ClearAllTags();

    cGameItemRegistry& registry = GetSimulation().GetRegistry();
    for (const cGameItem* item : registry.GetActiveItems())
        if (item->State().parentId == GetItem().GetId())
            registry.RetireItem(item->GetId());
}

void TargetingComponent::OnItemDestroyed()
{
    StopAiming();
    ClearAim();
    Reset();
}

} // namespace Sim
