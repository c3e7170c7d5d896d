#include "sim/ai/Brain.h"
#include "sim/combat/CombatAttributes.h"
#include "sim/combat/CombatComponent.h"
#include "sim/combat/CombatQueries.h"
#include "sim/core/GameItem.h"
#include "sim/core/GameItemRegistry.h"
#include "sim/core/Simulation.h"

#include <algorithm>
#include <utility>

namespace Sim
{
namespace
{

struct sCandidate
{
    /// Not an ordering: being nearer, faced or on the attack is each enough.
    bool Replaces(const sCandidate& best) const
    {
        return !best.item || distanceSq < best.distanceSq || (faced && !best.faced) ||
               (item->HasStateTag("attacking"_hash) && !best.item->HasStateTag("attacking"_hash));
    }

    const cGameItem* item = nullptr;
    float distanceSq = 0.0f;
    bool faced = false;
};

bool WantsToFight(const cGameItem& other, const cGameItem& self)
{
    return other.IsPlayerControlled() || (other.GetBrain() && other.GetBrain()->GetTarget() == &self);
}

} // namespace

bool cCombatComponent::IsOpponent(const cGameItem& other) const
{
    return !Combat::IsSameTeam(GetItem(), other) && other.IsCharacter() && !other.IsDead() &&
           !other.HasStateTag("dead"_hash) && !other.HasStateTag("nocombat"_hash);
}

void cCombatComponent::SetMeleeTarget(const cGameItem* target)
{
    const ItemId previousId = std::exchange(meleeTargetId, target ? target->GetId() : kNoItem);
    if (!target)
        inCombat = false;
    if (meleeTargetId == previousId)
        return;
    if (!target)
        GetItem().SendStateGraphEvent("onleavecombat"_hash);
    else
        GetItem().SendStateGraphEvent(previousId == kNoItem ? "onentercombat"_hash : "oncombattargetchanged"_hash);
}

void cCombatComponent::UpdateMeleeTarget(float dt)
{
    const sCombatAttributes& attributes = GetAttributes();
    const cGameItem& self = GetItem();
    if (dead || (attributes.frontDistance <= 0.0f && attributes.backDistance <= 0.0f) || !Combat::IsOnGround(self))
        return;

    const bool busy = self.HasStateTag("stealthkill"_hash) || self.HasStateTag("running"_hash);
    const cGameItem* found = busy ? nullptr : FindMeleeTarget();
    inCombat = found != nullptr;
    meleeDropOffTimer = found ? 0.0f : meleeDropOffTimer + dt;
    if (found || meleeDropOffTimer > attributes.dropOffTime)
        SetMeleeTarget(found);
}

const cGameItem* cCombatComponent::FindMeleeTarget() const
{
    const sCombatAttributes& attributes = GetAttributes();
    const cGameItem& self = GetItem();
    const Vect2 position = self.GetPosition();
    const float radius = std::max(attributes.frontDistance, attributes.backDistance);

    sCandidate best;
    GetSimulation().GetRegistry().ForEachItemInRadius(position, radius, [&](const cGameItem* other) {
        if (!WantsToFight(*other, self) || !IsOpponent(*other) || !other->GetPhysics())
            return true;
        const sCandidate candidate{other, position.DistanceSq(other->GetPosition()),
                                   self.IsFacing(other->GetPosition())};
        const float reach = candidate.faced ? attributes.frontDistance : attributes.backDistance;
        if (candidate.distanceSq < reach * reach && candidate.Replaces(best) &&
            self.IsSurfaceConnectedTo(*other->GetPhysics()))
            best = candidate;
        return true;
    });
    return best.item;
}

} // namespace Sim
