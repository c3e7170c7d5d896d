// The operations of an item that need its concrete components, which core/ does not know.

#include "sim/ai/Brain.h"
#include "sim/combat/AreaEffectManager.h"
#include "sim/combat/CombatComponent.h"
#include "sim/combat/CombatManager.h"
#include "sim/core/GameItemAttributes.h"
#include "sim/core/GameItemRegistry.h"
#include "sim/core/Simulation.h"
#include "sim/core/SpawnRecord.h"
#include "sim/core/VizAttributes.h"
#include "sim/game/FogOfWarComponent.h"
#include "sim/movement/GrappleComponent.h"
#include "sim/output/RenderPackets.h"
#include "sim/perception/StealthComponent.h"
#include "sim/physics/PathFollowingController.h"
#include "sim/physics/PhysicsComponent.h"
#include "sim/stategraph/StateGraphInstanceState.h"

#include <algorithm>

namespace Sim
{

namespace
{

/// Asks whether the item stands in an area effect with the given tag.
constexpr cHashedString kInAreaEffectQuery{0xA6B62AA6};

} // namespace

void cGameItem::Start()
{
    UpdateSkin();
    for (cGameItemComponent* component : components)
        component->Start();
    if (typed.combat)
        typed.combat->ResetHealth();
    if (typed.physics && !spawnRecord->motionPath.IsEmpty())
        typed.physics->SetMotionController(
            std::make_unique<cPathFollowingController>(spawnRecord->motionPath, spawnRecord->motionPath.loopType));
}

/// The route waits until now because its default, the spawn position, is only known once the item has been placed.
void cGameItem::OnAdmitted()
{
    if (!typed.brain)
        return;
    std::vector<AI::sWaypoint>& route = spawnRecord->waypoints;
    if (!typed.brain->GetPatrolWaypoints().empty())
        route = typed.brain->GetPatrolWaypoints();
    else if (route.empty())
        typed.brain->AddPatrolWaypoint({.position = state.spawnPosition});
    else
        for (const AI::sWaypoint& waypoint : route)
            typed.brain->AddPatrolWaypoint(waypoint);
}

void cGameItem::Activate()
{
    if (state.active)
        return;
    state.active = true;
    if (typed.physics)
        typed.physics->OnItemActivated();
    if (typed.stateGraph)
        typed.stateGraph->HandleEvent("onactivate"_hash);
}

void cGameItem::Deactivate()
{
    state.active = false;
    if (typed.physics)
        typed.physics->OnItemDeactivated();
}

void cGameItem::SetCostume(cHashedString costume)
{
    state.costume = costume;
    if (typed.combat)
        typed.combat->ResetHealth();
    if (typed.stealth)
        typed.stealth->ApplyCostume();
}

void cGameItem::Freeze(float seconds)
{
    state.freezeTime = seconds;
    if (typed.physics && seconds > 0.0f)
        typed.physics->Body().paused = true;
}

bool cGameItem::IsParked() const
{
    return typed.physics && typed.physics->IsParked();
}

Vect2 cGameItem::GetPosition() const
{
    return typed.physics ? typed.physics->GetPosition() : state.spawnPosition;
}

Matrix23 cGameItem::GetTransform() const
{
    if (typed.physics)
        return typed.physics->GetTransform();
    return Matrix23::Place(state.spawnPosition, state.rotation, {state.spawnFacingRight ? 1.0f : -1.0f, 1.0f});
}

bool cGameItem::IsFacingRight() const
{
    return typed.physics ? typed.physics->IsFacingRight() : state.spawnFacingRight;
}

bool cGameItem::IsFacing(Vect2 point) const
{
    return typed.physics && typed.physics->IsFacingPoint(point);
}

void cGameItem::PlaceInState(Vect2 position, cHashedString stateName)
{
    if (typed.physics)
    {
        typed.physics->Body().ResetMotion();
        typed.physics->SetPosition(position, false);
    }
    else
        state.spawnPosition = position;
    if (stateName)
        GoToState(stateName);
    for (cGameItemComponent* component : components)
        component->Revive();
}

void cGameItem::GoToState(cHashedString stateName)
{
    if (typed.stateGraph)
        typed.stateGraph->GoToState(stateName);
}

void cGameItem::SendStateGraphEvent(cHashedString event)
{
    if (typed.stateGraph)
        typed.stateGraph->PushEvent(event);
}

bool cGameItem::HasStateTag(cHashedString tag) const
{
    return typed.stateGraph && typed.stateGraph->HasTag(tag);
}

void cGameItem::CancelComponentStates()
{
    if (cCombatManager* combat = simulation->GetCombatManager())
        combat->DeactivateRegions(id);
    for (cGameItemComponent* component : components)
        component->OnStateCancel();
}

bool cGameItem::IsDead() const
{
    return typed.combat && typed.combat->IsDead();
}

bool cGameItem::IsHeld() const
{
    return typed.grapple && typed.grapple->IsHeld();
}

cGameItem* cGameItem::GetHolder() const
{
    return typed.grapple ? typed.grapple->GetHolder() : nullptr;
}

const Animation::cAnimation* cGameItem::GetCurrentAnim() const
{
    if (!attributes->viz)
        return nullptr;
    const cHashedString label = typed.stateGraph ? typed.stateGraph->GetStateAnim() : cHashedString{};
    return Animation::FindItemAnimation(renderState->animSet, attributes->viz->rootNode, label);
}

bool cGameItem::IsDrawn() const
{
    return attributes->viz && state.active && !IsParked() && !(typed.fogOfWar && typed.fogOfWar->IsHidden());
}

void cGameItem::CapturePose(Replay::sItemPose& pose) const
{
    const StateGraph::cStateGraphInstanceState* graph = typed.stateGraph;
    pose.render = *renderState;
    pose.rootNode = attributes->viz ? attributes->viz->rootNode : cHashedString{};
    pose.label = graph ? graph->GetStateAnim() : cHashedString{};
    pose.playMode = graph ? graph->GetStatePlaymode() : Animation::PlayMode::Once;
    pose.time = graph ? graph->GetTimeInState() : 0.0f;
    pose.transform = GetTransform();
    pose.paletteOverride = state.paletteOverride;
}

bool cGameItem::QueryBool(cHashedString key, cHashedString argument, bool& out) const
{
    if (key == "spawntags"_hash)
        out = state.tags.Contains(argument);
    else if (key == "attributes"_hash)
        out = attributes->tags.Contains(argument);
    else if (key == kInAreaEffectQuery)
    {
        const cAreaEffectManager* effects = simulation->GetAreaEffectManager();
        out = effects && effects->IsPointInTaggedEffect(GetPosition(), argument);
    }
    else
        return std::ranges::any_of(components, [&](const auto* part) { return part->QueryBool(key, argument, out); });
    return true;
}

std::uint32_t cGameItemRegistry::CountLivingWithTag(cHashedString tag) const
{
    return static_cast<std::uint32_t>(std::ranges::count_if(active, [tag](const cGameItem* item) {
        const cCombatComponent* combat = item->GetCombat();
        return combat && !combat->IsDead() && combat->GetHealthFraction() > 0.0f && item->State().tags.Contains(tag);
    }));
}

} // namespace Sim
