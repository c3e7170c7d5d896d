#include "sim/perception/TargetSharing.h"

#include "sim/ai/AIAttributes.h"
#include "sim/ai/Brain.h"
#include "sim/ai/navigation/Pathfinder.h"
#include "sim/ai/spawning/SpawnerAttributes.h"
#include "sim/ai/spawning/SpawnerComponent.h"
#include "sim/core/AttributesManager.h"
#include "sim/core/GameItem.h"
#include "sim/core/GameItemRegistry.h"
#include "sim/core/Simulation.h"
#include "sim/perception/StealthComponent.h"
#include "sim/physics/PhysicsComponent.h"
#include "sim/physics/PhysicsWorld.h"

#include <algorithm>
#include <utility>

namespace Sim
{
namespace
{

Physics::sSurfacePoint GetFooting(const cGameItem& item)
{
    return item.GetPhysics() ? item.GetPhysics()->GetSurfacePoint() : Physics::sSurfacePoint{item.GetPosition(), {}};
}

AI::sPathRequest MakeRequestFromGuard(const cGameItem& guard)
{
    AI::sPathRequest request;
    request.capabilities = guard.GetBrain()->GetAIAttributes().pathCaps;
    request.start = GetFooting(guard);
    return request;
}

/// The way that one of the spawner's guards would take.
AI::sPathRequest MakeRequestFromSpawner(const cGameItem& spawner)
{
    AI::sPathRequest request;
    const cHashedString guardType = spawner.GetSpawner()->GetSpawnerAttributes().defaultSpawnGuy.GetId();
    if (const sGameItemAttributes* guard = cAttributesManager::Instance().GetById(guardType); guard && guard->ai)
        request.capabilities = guard->ai->pathCaps;

    request.start.point = spawner.GetPosition();
    Vect2 ground = request.start.point;
    spawner.GetSimulation().GetPhysicsWorld()->RayCast(ground, {0.0f, -1.0f}, request.start.edge);
    return request;
}

/// False for an item that has no way of answering.
bool Respond(const cGameItem& item, ItemId targetId)
{
    if (cSpawnerComponent* spawner = item.GetSpawner())
    {
        spawner->SpawnChildren();
        if (const cGameItem* target = item.GetSimulation().FindGameItem(targetId); target && target->GetStealth())
            target->GetStealth()->NoteAlarmTriggered();
        if (spawner->GetSpawnerAttributes().spawnWithTarget)
            spawner->targetId = targetId;
        return true;
    }
    if (item.GetBrain())
        item.GetBrain()->AcquireTarget(targetId);
    return item.GetBrain() != nullptr;
}

template <class Test>
std::vector<cGameItem*> FindOthersNear(const cGameItem& self, Vect2 point, float range, Test test)
{
    std::vector<cGameItem*> found;
    self.GetSimulation().GetRegistry().ForEachItemInRadius(point, range, [&](cGameItem* item) {
        if (item != &self && test(*item, item->GetPosition().DistanceSq(point)))
            found.push_back(item);
        return true;
    });
    return found;
}

} // namespace

std::vector<cGameItem*> FindAlliesNear(const cGameItem& caller, Vect2 point, float range)
{
    return FindOthersNear(caller, point, range, [&](const cGameItem& item, float distanceSq) {
        return item.GetBrain() && item.GetBrain()->GetAIAttributes().validForSharingTarget &&
               item.State().team == caller.State().team && !item.IsDead() && distanceSq <= range * range;
    });
}

std::vector<cGameItem*> FindSpawnersNear(const cGameItem& item, float range)
{
    return FindOthersNear(item, item.GetPosition(), range, [&](const cGameItem& other, float distanceSq) {
        return other.IsProp() && other.GetSpawner() && distanceSq < range * range;
    });
}

void cTargetSharing::ShareTarget(cGameItem& caller, float range, std::int32_t maxCount, bool includeSpawners)
{
    AI::cPathfinder* pathfinder = simulation.GetPathfinder();
    const cGameItem* target = caller.GetBrain() ? caller.GetBrain()->GetTarget() : nullptr;
    if (!pathfinder || !target)
        return;

    sBatch batch{{}, target->GetId(), maxCount};
    const auto addCandidate = [&](const cGameItem& item, AI::sPathRequest request) {
        request.selfId = item.GetId();
        request.goal = {target->GetPosition(), GetFooting(*target).edge};
        batch.candidates.push_back({pathfinder->StartSearch(request), item.GetId()});
    };
    for (const cGameItem* guard : FindAlliesNear(caller, target->GetPosition(), range))
        addCandidate(*guard, MakeRequestFromGuard(*guard));
    if (includeSpawners)
        for (const cGameItem* spawner : FindSpawnersNear(caller, range))
            addCandidate(*spawner, MakeRequestFromSpawner(*spawner));

    if (!batch.candidates.empty())
        batches.push_back(std::move(batch));
}

void cTargetSharing::ProcessShareBatches()
{
    for (std::size_t index = 0; index < batches.size();)
    {
        if (!CollectResults(batches[index]))
        {
            ++index;
            continue;
        }
        // Taken out first, since those who answer may call for help themselves.
        sBatch ready = std::move(batches[index]);
        batches.erase(batches.begin() + index);
        Answer(ready);
    }
}

bool cTargetSharing::CollectResults(sBatch& batch) const
{
    for (sCandidate& candidate : batch.candidates)
    {
        const AI::sPathSearch* search = simulation.GetPathfinder()->GetSearch(candidate.searchId);
        if (search && search->state == SearchState::Running)
            return false;
        if (!search || search->state == SearchState::Failed)
            candidate = {candidate.searchId, candidate.itemId, 0.0f, false};
        else if (search->state == SearchState::Found)
            candidate = {candidate.searchId, candidate.itemId, search->cost, true};
    }
    return true;
}

void cTargetSharing::Answer(sBatch& batch)
{
    std::ranges::stable_sort(batch.candidates, {},
                             [](const sCandidate& c) { return std::pair(!c.pathFound, c.pathCost); });
    std::int32_t answers = 0;
    for (const sCandidate& candidate : batch.candidates)
    {
        simulation.GetPathfinder()->DeleteSearch(candidate.searchId);
        const cGameItem* item = simulation.FindGameItem(candidate.itemId);
        if (item && answers < batch.maxResponders && Respond(*item, batch.targetId))
            ++answers;
    }
}

} // namespace Sim
