#include "sim/ai/spawning/SpawnGroupManager.h"

#include "sim/ai/AIAttributes.h"
#include "sim/ai/Brain.h"
#include "sim/ai/SurfaceQueries.h"
#include "sim/ai/navigation/Pathfinder.h"
#include "sim/core/AttributesManager.h"
#include "sim/core/Context.h"
#include "sim/core/GameItem.h"
#include "sim/core/GameItemRegistry.h"
#include "sim/core/SimEvents.h"
#include "sim/core/Simulation.h"
#include "sim/core/SpawnRecord.h"
#include "sim/physics/PhysicsComponent.h"
#include "sim/scripting/TriggerManager.h"
#include "sim/scripting/triggers/ItemTriggers.h"
#include "util/Log.h"
#include "util/Units.h"

#include <algorithm>

#include <memory>
#include <optional>
#include <utility>

namespace Sim
{
namespace
{
/// Groups are looked after when more than this has passed.
constexpr float kStepSeconds = 0.1f;

const sGameItemAttributes* FindMemberType(const sSpawnGroupDef& group)
{
    return cAttributesManager::Instance().GetById(group.attributes.GetId());
}

void PlaceMember(cGameItem& member, const sSpawnGroupDef& group, Vect2 position)
{
    member.State().team = Team::Enemy;
    member.SetControllerId(kAIController);
    member.State().tags = group.tags;
    member.State().spawnPosition = position;
    if (cPhysicsComponent* body = member.GetPhysics())
    {
        body->SetPosition(position, false);
        body->DropToGround(position);
    }
    if (const auto& stateGraph = member.GetAttributes().stateGraph)
        member.GoToState(group.initialState ? group.initialState : stateGraph->defaultState);
    member.SendStateGraphEvent("onspawn"_hash);
}

/// Without a route of two waypoints or more, a member keeps to where it came in.
std::vector<AI::sWaypoint> RouteFor(const sSpawnGroupDef& group, const cSimulation& simulation, Vect2 position)
{
    if (group.waypoints.size() >= 2)
        return group.waypoints;
    const Physics::sSurfacePoint post =
        AI::ProjectToGround(*simulation.GetPhysicsWorld(), position).value_or(Physics::sSurfacePoint{position, {}});
    return {{.position = post.point, .edge = post.edge}};
}

void GiveOrders(AI::cBrain& brain, const sSpawnGroupDef& group, const cGameItem& player)
{
    if (group.spawnWithTarget)
        brain.AcquireTarget(player.GetId());
    else if (group.spawnWithInterest)
        brain.AddInterest(group.interestPriority, group.interestSource, group.interestSense, player.GetPosition(),
                          player.GetId());
}
} // namespace

void SpawnGroupManager::AddGroup(const sSpawnGroupDef& definition)
{
    groups.try_emplace(definition.id, definition);
}

void SpawnGroupManager::Trigger(std::uint32_t groupId)
{
    const auto found = groups.find(groupId);
    if (found == groups.end() || found->second.alarmTimer > 0.0f || found->second.pending != 0)
        return;

    sSpawnGroup& group = found->second;
    LogInfo(LogChannel::Game, "SpawnGroupManager %u [%s] triggered", group.id, group.name.c_str());
    if (StartSpawn(group))
    {
        group.alarmTimer = group.alarmCooldown;
        group.pending = group.spawnCount;
    }
}

/// Chooses the nearest spawn point that is far enough away, and asks the path finder whether another is better.
bool SpawnGroupManager::StartSpawn(sSpawnGroup& group)
{
    const cGameItem* player = GetSimulation().GetPlayerItem();
    if (!player || !FindMemberType(group))
        return false;

    const Vect2 at = player->GetPosition();
    const auto playerGround = AI::ProjectToGround(*GetSimulation().GetPhysicsWorld(), at);
    if (!playerGround)
    {
        LogInfo(LogChannel::Game, "ProjectToGround failed for spawn group %u [%s], player pos {%.2f, %.2f}", group.id,
                group.name.c_str(), at.x, at.y);
        return false;
    }

    std::optional<float> nearest;
    bool isRating = false;
    for (const Vect2 point : group.spawnPositions)
    {
        const float distance = point.Distance(at);
        if (distance <= static_cast<float>(group.minSpawnDistance) * kUnitsPerCell)
            continue;
        if (!nearest || distance < *nearest)
        {
            nearest = distance;
            group.spawnPosition = point;
        }
        isRating |= RateSpawnPoint(group, point, *player, *playerGround);
    }

    if (nearest && !isRating)
    {
        LogInfo(LogChannel::Game, "No path searches could be started for spawn group %u [%s], player pos {%.2f, %.2f}",
                group.id, group.name.c_str(), at.x, at.y);
    }
    return nearest.has_value();
}

bool SpawnGroupManager::RateSpawnPoint(sSpawnGroup& group, Vect2 point, const cGameItem& player,
                                       Physics::sSurfacePoint playerGround)
{
    const Vect2 at = player.GetPosition();
    const auto ground = AI::ProjectToGround(*GetSimulation().GetPhysicsWorld(), point);
    if (!ground)
    {
        LogInfo(LogChannel::Game,
                "ProjectToGround failed for spawn group %u [%s], player pos {%.2f, %.2f}, spawn pos {%.2f, %.2f}",
                group.id, group.name.c_str(), at.x, at.y, point.x, point.y);
        return false;
    }

    AI::cPathfinder* pathfinder = GetSimulation().GetPathfinder();
    if (!pathfinder)
        return false;
    if (group.batchId == AI::cPathfinder::kNoId)
        group.batchId = pathfinder->CreateBatch(player.GetId());

    const auto& ai = FindMemberType(group)->ai;
    const AI::sPathRequest request{.selfId = player.GetId(),
                                   .capabilities = ai ? ai->pathCaps : sPathingCapabilities{},
                                   .start = *ground,
                                   .goal = playerGround};
    if (pathfinder->AddSearchToBatch(group.batchId, request))
        return true;
    LogInfo(LogChannel::Game, "SubmitSearchInBatch failed for spawn group %u [%s], player pos {%.2f, %.2f}", group.id,
            group.name.c_str(), at.x, at.y);
    return false;
}

void SpawnGroupManager::Update(float dt)
{
    timeSinceStep += dt;
    if (timeSinceStep > kStepSeconds)
        UpdateGroups(std::exchange(timeSinceStep, 0.0f));
}

void SpawnGroupManager::UpdateGroups(float elapsed)
{
    for (auto& [id, group] : groups)
    {
        if (group.alarmTimer > 0.0f)
            group.alarmTimer -= elapsed;
        if (group.spawnTimer > 0.0f)
            group.spawnTimer -= elapsed;
        if (group.batchId != AI::cPathfinder::kNoId)
            CollectSearchResults(group);
        if (group.pending > 0 && group.spawnTimer <= 0.0f && group.batchId == AI::cPathfinder::kNoId)
            SpawnMember(group);
    }
}

void SpawnGroupManager::CollectSearchResults(sSpawnGroup& group)
{
    AI::cPathfinder& pathfinder = *GetSimulation().GetPathfinder();
    const AI::sPathSearchBatch* batch = pathfinder.GetBatch(group.batchId);
    if (batch && !batch->done)
        return;

    if (batch)
    {
        const std::vector<const AI::sPathSearch*> results = SortBatchResults(*batch);
        const auto best = std::ranges::find_if(results, [](const AI::sPathSearch* path) { return path->cost != 0.0f; });
        if (best != results.end())
            group.spawnPosition = (*best)->params.start.point;
        else
            LogInfo(LogChannel::Game, "No paths found from spawn group %u [%s] spawn points", group.id,
                    group.name.c_str());
    }
    else
    {
        LogInfo(LogChannel::Game, "Search batch %u went away for spawn group %u [%s]", group.batchId, group.id,
                group.name.c_str());
    }
    pathfinder.DeleteBatch(std::exchange(group.batchId, AI::cPathfinder::kNoId));
}

/// A member that the limits keep out is dropped, not delayed.
void SpawnGroupManager::SpawnMember(sSpawnGroup& group)
{
    --group.pending;
    group.spawnTimer = group.spawnCooldown;
    if (group.spawned.size() >= group.maxTotal || CountLiveMembers(group) >= group.maxLive)
        return;

    cSimulation& simulation = GetSimulation();
    sSpawnRecord record;
    record.waypoints = RouteFor(group, simulation, group.spawnPosition);
    cGameItem* member = simulation.GetRegistry().SpawnItem(group.attributes.GetId(), record);
    if (!member)
        return;

    PlaceMember(*member, group, group.spawnPosition);
    LogInfo(LogChannel::Game, "SpawnGroupManager spawned %u [%s] at (%.2f, %.2f) for spawn group %u [%s]",
            member->GetId(), group.attributes.GetName().c_str(), group.spawnPosition.x, group.spawnPosition.y, group.id,
            group.name.c_str());
    group.spawned.push_back(member->GetId());

    if (member->GetBrain() && simulation.GetPlayerItem())
        GiveOrders(*member->GetBrain(), group, *simulation.GetPlayerItem());
    RunMemberActions(group, *member);
}

std::uint32_t SpawnGroupManager::CountLiveMembers(const sSpawnGroup& group) const
{
    return static_cast<std::uint32_t>(std::ranges::count_if(group.spawned, [this](ItemId id) {
        const cGameItem* member = GetSimulation().FindGameItem(id);
        return member && !member->IsDead();
    }));
}

void SpawnGroupManager::RunMemberActions(const sSpawnGroup& group, cGameItem& member) const
{
    if (group.spawnActions)
        ExecuteActionList(*group.spawnActions, Context::Of(member));

    TriggerManager* triggers = GetSimulation().GetTriggerManager();
    if (triggers && group.owner && !group.owner->GetDeathActions().empty())
        triggers->AddTrigger(std::make_unique<DeathTrigger>(GetSimulation(), group.owner, 1, member.GetId()),
                             cDeathEvent::kType);
}
} // namespace Sim
