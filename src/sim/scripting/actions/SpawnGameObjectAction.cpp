#include "sim/scripting/actions/SpawnGameObjectAction.h"

#include "sim/ai/Brain.h"
#include "sim/ai/spawning/SpawnerAttributes.h"
#include "sim/ai/spawning/SpawnerComponent.h"
#include "sim/combat/CombatComponent.h"
#include "sim/core/AttributesManager.h"
#include "sim/core/Context.h"
#include "sim/core/GameItem.h"
#include "sim/core/GameItemAttributes.h"
#include "sim/core/GameItemRegistry.h"
#include "sim/core/LevelData.h"
#include "sim/core/SimEvents.h"
#include "sim/core/Simulation.h"
#include "sim/movement/GrappleComponent.h"
#include "sim/movement/ProjectileComponent.h"
#include "sim/physics/PhysicsComponent.h"
#include "sim/scripting/ActionKeys.h"
#include "sim/scripting/ActionList.h"
#include "sim/scripting/LoadComplaints.h"
#include "sim/scripting/SimActionFactory.h"
#include "sim/scripting/StateNames.h"
#include "sim/scripting/TriggerManager.h"
#include "sim/scripting/triggers/ItemTriggers.h"
#include "sim/stategraph/StateGraphInstanceState.h"
#include "util/Ballistics.h"
#include "util/Math.h"
#include "util/Random.h"

namespace Sim
{
namespace
{

constexpr std::int32_t kOnce = 1;
constexpr std::int32_t kWithoutLimit = -1;

cGameItem* ReleaseFromSpawner(const cGameItem* door)
{
    cSpawnerComponent* spawner = door ? door->GetSpawner() : nullptr;
    cGameItem* child = spawner ? spawner->GetNewestStockedChild() : nullptr;
    if (!child)
        return nullptr;
    if (cPhysicsComponent* physics = child->GetPhysics())
        physics->SetParked(false);
    spawner->ReleaseChild(child);

    AI::cBrain* brain = child->GetBrain();
    const sSpawnerAttributes& orders = spawner->GetSpawnerAttributes();
    if (brain && orders.spawnWithTarget && spawner->targetId != kNoItem)
        brain->AcquireTarget(spawner->targetId);
    else if (brain && orders.spawnWithInterest && spawner->interestPosition != Vect2{})
        brain->AddInterestAt(spawner->interestSourceId, spawner->interestPosition);
    return child;
}

/// Draws nothing for a spread of 0, so such an action leaves the random sequence alone.
float WithNoise(cRandom& random, float value, float spread)
{
    constexpr float kLeastSpread = 1e-6f;
    return spread >= kLeastSpread ? Util::RandomSpread(random, value, spread) : value;
}

void GiveFlightPath(cGameItem& item, Vect2 velocity, float gravity, Vect2 target)
{
    constexpr float kLongestFlightSeconds = 5.0f;
    const Physics::sFlightParams params{.start = item.State().spawnPosition,
                                        .gravity = {0.0f, -gravity},
                                        .maxTime = kLongestFlightSeconds,
                                        .timeStep = kTickSeconds};
    Physics::cTrajectory trajectory;
    trajectory.Simulate(item.GetSimulation().GetPhysicsWorld(), params, velocity);

    sProjectileFlight flight{.targetPoint = target, .direction = velocity.Normalized(), .pathPoints = {params.start}};
    for (const LineSegment& step : trajectory.segments)
        flight.pathPoints.push_back(step.end);
    item.GetProjectile()->Launch(flight);
}

} // namespace

void SpawnGameObjectAction::Load(ActionKeys& keys)
{
    std::string name = keys.lua.GetString("name");
    if (keys.level.level)
        name = keys.level.level->Substitute(name);
    keys.Read("usespawnerdude", useSpawnerDude);
    keys.Read("Tags", tags);
    keys.Read("voice", voice);
    LoadPlacement(keys);
    LoadLaunch(keys);
    if (!LoadSpawnRecord(keys.lua, record))
        keys.Fail();
    {
        // The item runs these itself, as it appears, dies or is used.
        const cSubjectTypeScope spawned(useSpawnerDude ? "" : name);
        keys.Read("SpawnActions", spawnActions);
        keys.Read("DeathActions", deathActions);
        keys.Read("UsedActions", usedActions);
    }
    if (useSpawnerDude)
        return;
    if (!name.empty() && type.Set(ResourceKind::Attributes, name))
        return NoteStateOfType(keys.lua, "state", type.GetId());
    keys.Fail("SpawnGameObjectAction -- Failed to load attributes '%s'", name.c_str());
    // A type whose file is there but broken keeps the loaders' reasons, which say what breaks it.
    if (!cAttributesManager::IsGiven(name))
        cLoadComplaints::Restate(keys.lua, "name", "an item type", name);
}

void SpawnGameObjectAction::LoadPlacement(ActionKeys& keys)
{
    keys.Read("ignoreparent", ignoreParent);
    keys.Read("bodypart", bodyPart);
    keys.Read("skipbone", skipBone);
    keys.ReadUpTo("facing", facing, Facing::TowardPlayer);
    keys.Read("rotation", rotation);
    keys.ReadUpTo("layer", layer, DrawLayer::Front);
    // A depth stands in place of a sublayer given beside it, which is then not read at all.
    if (std::int32_t sublayer = 0; !keys.Read("depth", depth) && keys.ReadUpTo("sublayer", sublayer, 2))
        depth = sublayer - 1;
    keys.Read("enablestencil", enableStencil);
    keys.Read("spawngrappled", spawnGrappled);
    keys.Read("grappleslot", grappleSlot);
}

void SpawnGameObjectAction::LoadLaunch(ActionKeys& keys)
{
    keys.Read("speed", speed);
    keys.Read("angle", angle);
    keys.Read("speednoise", speedNoise);
    keys.Read("anglenoise", angleNoise);
    keys.Read("aimattarget", aimAtTarget);
    keys.Read("aimwithtrajectory", aimWithTrajectory);
    keys.Read("injectvelocity", injectVelocity);
}

void SpawnGameObjectAction::Do(const Context& context) const
{
    cGameItem* item = useSpawnerDude ? ReleaseFromSpawner(context.subject)
                                     : context.simulation->GetRegistry().SpawnItem(type.GetId(), record);
    if (!item)
        return;

    const cGameItem* parent = ignoreParent ? nullptr : context.subject;
    Place(*item, parent, FindPosition(parent));
    SetRelations(*item, parent);
    Launch(*item, parent);
    ChooseVoice(*item);
    if (cCombatComponent* combat = item->GetCombat())
        combat->SetFixedAimAngle(record.aimAngle);
    StartStateGraph(*item);
    if (spawnGrappled && context.subject && context.subject->GetGrapple() && item->GetGrapple())
        context.subject->GetGrapple()->AttachItem(grappleSlot, item, false);
    InstructBrain(*item, parent);
    ExecuteActionList(spawnActions, Context::Of(*item));
    ArmTriggers(*item);
}

Vect2 SpawnGameObjectAction::FindPosition(const cGameItem* parent) const
{
    if (!parent)
        return record.offset;
    const StateGraph::cStateGraphInstanceState* graph = parent->GetStateGraph();
    if (Matrix23 symbol; bodyPart && graph && graph->GetSymbolTransform(bodyPart, skipBone, sBoneRef::kAnySlot, symbol))
        return symbol.TransformPoint(record.offset);
    return parent->GetTransform().TransformPoint(record.offset);
}

void SpawnGameObjectAction::Place(cGameItem& item, const cGameItem* parent, Vect2 position) const
{
    item.SetControllerId(kNoController);
    sGameItemState& state = item.State();
    state.tags = tags;
    state.rotation = rotation;
    state.spawnPosition = position;
    state.spawnFacingRight = ShouldFaceRight(item, parent, position);
    if (cPhysicsComponent* physics = item.GetPhysics())
    {
        physics->SetPosition(position, false);
        if (record.placeOnGround)
            physics->DropToGround(position);
        physics->SetFacingRight(state.spawnFacingRight);
    }
}

bool SpawnGameObjectAction::ShouldFaceRight(const cGameItem& item, const cGameItem* parent, Vect2 position) const
{
    if (parent)
        return parent->IsFacingRight();
    if (facing != Facing::TowardPlayer)
        return facing == Facing::Right;
    const cGameItem* player = item.GetSimulation().GetPlayerItem();
    return player && player->GetPosition().x > position.x;
}

void SpawnGameObjectAction::SetRelations(cGameItem& item, const cGameItem* parent) const
{
    sGameItemState& state = item.State();
    state.stencil = enableStencil;
    state.layer = parent ? parent->State().layer : layer;
    state.depth = state.defaultDepth = parent ? parent->State().depth : depth;
    state.team = item.IsCharacter() ? Team::Enemy : Team::Props;
    if (!parent)
        return;
    state.parentId = parent->GetId();
    state.rootOwnerId = parent->State().rootOwnerId != kNoItem ? parent->State().rootOwnerId : parent->GetId();
    if (!useSpawnerDude)
        state.team = parent->State().team;
}

/// The world angle at which the parent aims the item, when it does.
std::optional<float> SpawnGameObjectAction::Aim(cGameItem& item, const cGameItem* parent) const
{
    if (!aimAtTarget || !parent || !parent->GetCombat())
        return std::nullopt;
    const Vect2 start = item.State().spawnPosition;
    const Vect2 target = parent->GetCombat()->GetAimPoint();
    const float gravity = item.GetPhysics() ? -item.GetPhysics()->Body().def.gravity.y : 0.0f;

    Vect2 velocity;
    if (!aimWithTrajectory || !Ballistics::SolveLaunchVelocity(speed, start, target, gravity, velocity))
        return (target - start).Angle();
    if (item.GetProjectile())
        GiveFlightPath(item, velocity, gravity, target);
    return velocity.Angle();
}

void SpawnGameObjectAction::Launch(cGameItem& item, const cGameItem* parent) const
{
    cPhysicsComponent* physics = item.GetPhysics();
    const float heading = Aim(item, parent).value_or(item.State().spawnFacingRight ? angle : Math::kPi - angle);
    cRandom& random = item.GetSimulation().GetRandom();
    const float noisySpeed = WithNoise(random, speed, speedNoise);
    const Vect2 velocity = Vect2::FromAngle(WithNoise(random, heading, angleNoise)) * noisySpeed;
    if (physics && injectVelocity)
        physics->Body().AddMove(velocity);
    else if (physics)
        physics->Body().velocity = velocity;
}

void SpawnGameObjectAction::ChooseVoice(cGameItem& item) const
{
    const std::vector<std::string>& voices = item.GetAttributes().voices;
    if (!voice.empty())
        item.State().voice = voice;
    else if (!voices.empty())
        item.State().voice = voices[Util::RandomIndex(item.GetSimulation().GetRandom(), voices.size())];
}

void SpawnGameObjectAction::StartStateGraph(cGameItem& item) const
{
    StateGraph::cStateGraphInstanceState* graph = item.GetStateGraph();
    if (!graph)
        return;
    const cHashedString defaultState = item.GetAttributes().stateGraph->defaultState;
    if (!record.state)
        graph->GoToState(defaultState);
    else if (!graph->GoToState(record.state))
        graph->PushEvent(defaultState);
    graph->HandleEvent("onspawn"_hash);
}

void SpawnGameObjectAction::InstructBrain(cGameItem& item, const cGameItem* parent) const
{
    AI::cBrain* brain = item.GetBrain();
    if (!brain)
        return;
    if (tags.Contains("nosense"_hash))
        brain->GetSenses().RemoveAllCones();
    if (!useSpawnerDude || !parent || parent->GetSpawnRecord().waypoints.empty())
        return;
    item.GetSpawnRecord().waypoints = parent->GetSpawnRecord().waypoints;
    brain->ClearPatrolWaypoints();
    for (const AI::sWaypoint& waypoint : item.GetSpawnRecord().waypoints)
        brain->AddPatrolWaypoint(waypoint);
}

void SpawnGameObjectAction::ArmTriggers(cGameItem& item) const
{
    cSimulation& simulation = item.GetSimulation();
    if (!deathActions.empty())
        simulation.GetTriggerManager()->AddTrigger(
            std::make_unique<DeathTrigger>(simulation, this, kOnce, item.GetId()), cDeathEvent::kType);
    if (!usedActions.empty() && item.GetUsable())
        simulation.GetTriggerManager()->AddTrigger(
            std::make_unique<UsedTrigger>(simulation, this, kWithoutLimit, item.GetId()), cUsedEvent::kType);
}

void RegisterSpawnGameObjectAction(SimActionFactory& factory)
{
    factory.Add<SpawnGameObjectAction>("spawngameobject");
}

} // namespace Sim
