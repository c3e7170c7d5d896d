#include "sim/perception/Broadcast.h"

#include "sim/ai/AIAttributes.h"
#include "sim/ai/Brain.h"
#include "sim/ai/SquadManager.h"
#include "sim/combat/CombatComponent.h"
#include "sim/core/Context.h"
#include "sim/core/GameItem.h"
#include "sim/core/GameItemRegistry.h"
#include "sim/core/Simulation.h"
#include "sim/perception/InterestSource.h"
#include "sim/perception/Senses.h"
#include "util/Log.h"

#include <boost/container/small_vector.hpp>
#include <set>

namespace Sim
{
namespace
{

constexpr cHashedString kObliviousTag{0x5A277A4F};

using ItemList = boost::container::small_vector<cGameItem*, 32>;

bool HasWorkingBrain(const cGameItem& item)
{
    return item.GetBrain() && !item.IsDead() && !(item.GetCombat() && item.GetCombat()->IsUnconscious());
}

/// Whatever the sense, only guards in earshot are asked, and only those filed under the source's own radius.
ItemList CollectListeners(const cSimulation& simulation, const sInterestSource& source)
{
    ItemList listeners;
    simulation.GetRegistry().ForEachItemInRadius(source.position, source.radius, [&](cGameItem* item) {
        if (HasWorkingBrain(*item) && !item->IsProp() && !item->IsHeld() &&
            AI::IsInEarshot(item->GetBrain()->GetSenses(), source.position, source.radius))
            listeners.push_back(item);
        return true;
    });
    return listeners;
}

bool IsIgnoredInTerror(const sInterestSource& source, const cGameItem& guard)
{
    if (source.sense == kSenseSight)
        return source.type == kCorpseStimulus && source.sensedBy.contains(guard.GetId());
    const cGameItem* maker = guard.GetSimulation().FindGameItem(source.sourceItemId);
    return source.sense == kSenseSound && maker && maker->State().team == guard.State().team;
}

bool MayNotice(const sInterestSource& source, cGameItem& guard)
{
    const AI::cBrain& brain = *guard.GetBrain();
    if (!guard.IsActive() || guard.IsFrozen() || !brain.GetAIAttributes().canNoticeInterests)
        return false;
    if (source.canBeRediscovered && brain.GetTarget())
        return false;
    // A condition can draw random numbers, so its place among these tests matters.
    if (!EvaluateCondition(source.condition, Context::Of(guard)))
        return false;
    if (!source.canBeRediscovered && source.sensedBy.contains(guard.GetId()))
        return false;
    if (guard.GetId() == source.sourceItemId || guard.HasStateTag("blinded"_hash) || guard.HasStateTag(kObliviousTag))
        return false;
    if (brain.GetAlertLevel() == AI::AlertLevel::Terrified && IsIgnoredInTerror(source, guard))
        return false;

    const AI::Interest* current = brain.GetCurrentInterest();
    return !current || (current->stimulusId != std::int32_t(source.id) && source.priority >= current->priority);
}

bool CanSense(const sInterestSource& source, const cGameItem& guard)
{
    const AI::sSenses& senses = guard.GetBrain()->GetSenses();
    if (source.sense == kSenseSound)
        return AI::CanHear(senses, source.position, source.radius, source.maxDistance);
    if (source.sense == kSenseSight)
    {
        cGameItem* seen = guard.GetSimulation().FindGameItem(source.sourceItemId);
        return seen && AI::CanSee(senses, *seen, true, true);
    }
    LogInfo(LogChannel::AI, "cSensoryManager::CanSense invalid sense [%s] nobody will ever detect this.", "UNK");
    return false;
}

/// A guard with a target heeds only what is urgent enough, or what makes him give up a lost one.
bool WinsAttention(const sInterestSource& source, AI::cBrain& brain)
{
    if (!brain.GetTarget())
        return true;
    if (source.forgetLostTarget && brain.IsTargetLost())
    {
        brain.LoseTarget();
        return true;
    }
    return source.priority >= brain.GetAIAttributes().targetPriority;
}

/// Whoever notices something investigates it, so he leaves a squad in which that is another's role.
std::set<ItemId> GatherSquadAround(AI::SquadManager& squads, ItemId guardId)
{
    if (squads.GetRole(guardId) != AI::SquadRole::Investigate)
        if (AI::sSquad* squad = squads.FindSquad(guardId))
            squad->members.erase(guardId);
    std::set<ItemId> gathered;
    squads.GatherSquad(guardId, gathered);
    return gathered;
}

AI::Interest MakeInterest(const sInterestSource& source)
{
    AI::Interest interest;
    interest.sense = source.sense;
    interest.type = source.type;
    interest.position = source.position;
    interest.priority = source.priority;
    interest.sourceItemId = source.sourceItemId;
    interest.stimulusId = std::int32_t(source.id);
    return interest;
}

void GiveInterest(const cSimulation& simulation, const sInterestSource& source, const std::set<ItemId>& guardIds)
{
    for (const ItemId id : guardIds)
    {
        const cGameItem* guard = simulation.FindGameItem(id);
        if (guard && HasWorkingBrain(*guard) && id != source.sourceItemId)
            guard->GetBrain()->InsertInterest(MakeInterest(source));
    }
}

} // namespace

void BroadcastInterestSource(cSimulation& simulation, sInterestSource& source)
{
    AI::SquadManager* squads = simulation.GetSquadManager();
    if (!squads || !simulation.GetPathfinder())
        return;

    std::set<ItemId> handled;
    for (cGameItem* guard : CollectListeners(simulation, source))
    {
        const ItemId id = guard->GetId();
        if (handled.contains(id) || !MayNotice(source, *guard) || !CanSense(source, *guard))
            continue;
        if (source.state == InterestSourceState::New)
            source.state = InterestSourceState::Sensed;
        source.sensedBy.insert(id);
        if (!WinsAttention(source, *guard->GetBrain()))
            continue;

        const std::set<ItemId> gathered = GatherSquadAround(*squads, id);
        squads->CollectSquadMembers(id, handled);
        GiveInterest(simulation, source, gathered);
    }
}

} // namespace Sim
