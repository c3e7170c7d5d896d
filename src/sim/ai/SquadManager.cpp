#include "sim/ai/SquadManager.h"

#include "sim/ai/AIAttributes.h"
#include "sim/ai/Brain.h"
#include "sim/core/GameItem.h"
#include "sim/core/GameItemRegistry.h"
#include "sim/core/Simulation.h"
#include "util/StringUtil.h"

#include <algorithm>

namespace AI
{
using Sim::ItemId;

namespace
{
bool CanJoinSquad(const Sim::cGameItem& item)
{
    return item.GetBrain() && item.GetBrain()->GetAIAttributes().canJoinSquad;
}
} // namespace

const char* GetSquadRoleName(SquadRole role)
{
    switch (role)
    {
    case SquadRole::Investigate:
        return "Investigate";
    case SquadRole::Sentry:
        return "Sentry";
    case SquadRole::Bystander:
        return "Bystander";
    }
    return "Unknown";
}

std::uint32_t sSquad::CountRole(SquadRole role) const
{
    return static_cast<std::uint32_t>(std::ranges::count(members, role, &decltype(members)::value_type::second));
}

void sSquad::AddMember(ItemId itemId)
{
    SquadRole role = SquadRole::Bystander;
    if (CountRole(SquadRole::Investigate) == 0)
        role = SquadRole::Investigate;
    else if (CountRole(SquadRole::Sentry) == 0)
        role = SquadRole::Sentry;
    members[itemId] = role;
}

void SquadManager::PreUpdate()
{
    std::erase_if(squads, [this](const auto& entry) { return !HasLivingMember(entry.second); });
}

bool SquadManager::HasLivingMember(const sSquad& squad) const
{
    return std::ranges::any_of(squad.members, [this](const auto& member) {
        const Sim::cGameItem* item = GetSimulation().FindGameItem(member.first);
        return item && !item->IsDead() && !item->HasStateTag("dead"_hash);
    });
}

sSquad* SquadManager::FindSquad(ItemId itemId)
{
    for (auto& [id, squad] : squads)
    {
        if (squad.HasMember(itemId))
            return &squad;
    }
    return nullptr;
}

sSquad& SquadManager::CreateSquad(ItemId itemId)
{
    sSquad& squad = squads[nextSquadId];
    squad.id = nextSquadId++;
    squad.AddMember(itemId);
    return squad;
}

sSquad& SquadManager::FindOrCreateSquad(ItemId itemId)
{
    sSquad* squad = FindSquad(itemId);
    return squad ? *squad : CreateSquad(itemId);
}

SquadRole SquadManager::GetRole(ItemId itemId)
{
    return FindOrCreateSquad(itemId).members.at(itemId);
}

void SquadManager::GatherSquad(ItemId itemId, std::set<ItemId>& visited)
{
    visited.insert(itemId);
    sSquad& squad = FindOrCreateSquad(itemId);
    const Sim::cGameItem* item = GetSimulation().FindGameItem(itemId);
    if (!item || !CanJoinSquad(*item))
        return;

    for (const Sim::cGameItem* neighbour : FindNeighbours(*item))
    {
        const cBrain& brain = *neighbour->GetBrain();
        if (visited.contains(neighbour->GetId()) || brain.GetTarget() || !brain.HasLineOfSight(*item))
            continue;
        if (Recruit(neighbour->GetId(), squad, itemId))
            GatherSquad(neighbour->GetId(), visited);
    }
}

std::vector<Sim::cGameItem*> SquadManager::FindNeighbours(const Sim::cGameItem& item) const
{
    const Vect2 centre = item.GetPosition();
    const float radius = item.GetBrain()->GetAIAttributes().squadMergeRadius;
    std::vector<Sim::cGameItem*> neighbours;
    GetSimulation().GetRegistry().ForEachItemInRadius(centre, radius, [&](Sim::cGameItem* other) {
        if (other != &item && CanJoinSquad(*other) && !other->IsProp() && !other->IsDead() &&
            other->GetPosition().DistanceSq(centre) <= radius * radius)
            neighbours.push_back(other);
        return true;
    });
    return neighbours;
}

/// False when the recruit stays where he is: an investigator does not break up another squad.
bool SquadManager::Recruit(ItemId recruitId, sSquad& squad, ItemId gathererId)
{
    if (squad.HasMember(recruitId))
        return true;
    if (sSquad* former = FindSquad(recruitId))
    {
        if (former->members.size() > 1 && GetRole(gathererId) == SquadRole::Investigate)
            return false;
        former->members.erase(recruitId);
    }
    squad.AddMember(recruitId);
    return true;
}

void SquadManager::CollectSquadMembers(ItemId itemId, std::set<ItemId>& ids)
{
    ids.insert(itemId);
    if (const sSquad* squad = FindSquad(itemId))
    {
        for (const auto& [memberId, role] : squad->members)
            ids.insert(memberId);
    }
}

void SquadManager::SendEventToSquad(const sSquad& squad, cHashedString event) const
{
    for (const auto& [memberId, role] : squad.members)
    {
        const Sim::cGameItem* item = GetSimulation().FindGameItem(memberId);
        if (item && item->GetBrain())
            item->GetBrain()->SendEvent(event);
    }
}

void SquadManager::ShareInterestWithSquad(const sSquad& squad, const Interest& interest) const
{
    // A copy, since the argument may lie in one of the lists that are about to grow.
    const Interest shared = interest;
    for (const auto& [memberId, role] : squad.members)
    {
        const Sim::cGameItem* item = GetSimulation().FindGameItem(memberId);
        if (item && item->GetBrain() && !item->IsDead() && memberId != shared.sourceItemId)
            item->GetBrain()->InsertInterest(shared);
    }
}

void SquadManager::AppendDebugText(ItemId itemId, cStringBuilder& text)
{
    const sSquad* squad = FindSquad(itemId);
    const Sim::cGameItem* item = GetSimulation().FindGameItem(itemId);
    if (!squad || !item || !item->GetPhysics())
        return;
    text.Append("Squad: ").AppendInt(static_cast<int>(squad->id));
    text.Append(" Members: ").AppendInt(static_cast<int>(squad->members.size()));
    text.Append(" Role: ").Append(GetSquadRoleName(GetRole(itemId))).Append("\n");
}
} // namespace AI
