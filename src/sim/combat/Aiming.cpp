#include "sim/combat/AimPrediction.h"
#include "sim/combat/TargetingAttributes.h"
#include "sim/combat/TargetingComponent.h"
#include "sim/combat/TargetingDisplay.h"
#include "sim/core/GameItem.h"
#include "sim/core/Simulation.h"
#include "sim/physics/PhysicsComponent.h"
#include "sim/physics/Trajectory.h"
#include "sim/stategraph/CharacterControlValues.h"
#include "sim/stategraph/StateGraphInstanceState.h"

#include <utility>

namespace Sim
{
namespace
{

bool FoundSomethingToTag(const sAimState& state, const sAimTargets& targets, const sProjectileEntry& entry)
{
    return (entry.canTagCollision && state.edge.IsValid()) || (entry.canTagItems && targets.itemId != kNoItem) ||
           (entry.canTagSwingPoints && targets.swingPointId != kNoAcrobaticNode);
}

float GetDefaultAim(const cGameItem& thrower, const sProjectileEntry& entry)
{
    const bool onWall = thrower.GetPhysics() && thrower.GetPhysics()->GetContactKind() == ContactKind::Wall;
    return onWall ? entry.defaultWallAim : entry.defaultAim;
}

} // namespace

void TargetingComponent::UpdateAimState(sAimState& state, const sProjectileEntry& entry)
{
    state.consumable = entry.consumable;
    state.pointerTarget.reset();
    if (GetItem().HasStateTag("noaim"_hash))
        return;

    sAimTargets targets = FollowControls(state, entry);
    if (entry.alwaysAiming && !FoundSomethingToTag(state, targets, entry))
    {
        const AcrobaticNodeId swingPointId = cAimPrediction(*this, entry, state).ComputeAlwaysAimingFallback();
        if (MayTarget(entry))
            targets.swingPointId = swingPointId;
    }
    SetAimTargets(state, targets);
}

sAimTargets TargetingComponent::FollowControls(sAimState& state, const sProjectileEntry& entry)
{
    const cGameItem& self = GetItem();
    const cCharacterControlValues* controls = self.GetControls();
    const bool pointing = controls && controls->IsPointerValid();
    const bool steering = controls && controls->GetStick(Stick::Left).level > 1;
    if (!entry.noDefaultAim && ((!pointing && !steering) || self.HasStateTag("defaultaim"_hash)))
        return ComputeAim(state, GetDefaultAim(self, entry), entry);
    if (!pointing)
        return steering ? ComputeAim(state, controls->GetStick(Stick::Left).angle, entry) : sAimTargets();

    state.pointerTarget = controls->GetPointerPosition();
    const sAimTargets targets = ComputeAim(state, 0.0f, entry);
    if (targets.itemId == kNoItem && targets.swingPointId == kNoAcrobaticNode)
        state.pointerTarget.reset();
    return targets;
}

sAimTargets TargetingComponent::ComputeAim(sAimState& state, float angle, const sProjectileEntry& entry)
{
    cAimPrediction prediction(*this, entry, state);
    prediction.Orient(angle);
    switch (entry.targetMode)
    {
    case TargetMode::Line: {
        const sAimTargets targets = prediction.ComputeLineAim();
        return MayTarget(entry) ? targets : sAimTargets();
    }
    case TargetMode::Arc:
        prediction.ComputeArcAim(*trajectory);
        return {};
    case TargetMode::Area:
        state.pathPoints.clear();
        state.targetPoint = GetAimOrigin();
        state.launchVelocity = {};
        return MayTarget(entry) ? sAimTargets{GetItem().GetId()} : sAimTargets{state.targetItemId, state.swingPointId};
    default:
        ResetAimState(state);
        return {};
    }
}

void TargetingComponent::SetAimTargets(sAimState& state, const sAimTargets& targets)
{
    SetAimSwingPoint(state, targets.swingPointId);
    SetAimTargetItem(state, targets.itemId);
}

void TargetingComponent::SetAimTargetItem(sAimState& state, ItemId itemId)
{
    const ItemId previousId = std::exchange(state.targetItemId, itemId);
    if (itemId == previousId)
        return;
    if (cGameItem* target = GetSimulation().FindGameItem(itemId))
    {
        target->SendStateGraphEvent("ontargeted"_hash);
        display->ShowTargetedItem(*target);
    }
    if (cGameItem* previous = GetSimulation().FindGameItem(previousId))
    {
        if (previous->GetStateGraph())
            previous->GetStateGraph()->HandleEvent("onstoptargeted"_hash);
        display->HideTargetedItem(*previous);
    }
}

void TargetingComponent::SetAimSwingPoint(sAimState& state, AcrobaticNodeId swingPointId)
{
    if (std::exchange(state.swingPointId, swingPointId) != swingPointId)
        display->ShowTargetedSwingPoint(state);
}

void TargetingComponent::ResetAimState(sAimState& state)
{
    SetAimTargets(state, {});
    if (&state == &mainAim)
        display->StopAimEffects();
    state = {};
}

void TargetingComponent::ClearAim()
{
    trajectory->Reset();
    ResetAimState(mainAim);
    ResetAimState(alwaysAim);
    display->RemoveMarks();
}

} // namespace Sim
