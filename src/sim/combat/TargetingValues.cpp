#include "sim/combat/CombatQueries.h"
#include "sim/combat/TargetingAttributes.h"
#include "sim/combat/TargetingComponent.h"

#include <algorithm>

namespace Sim
{
using namespace Combat;

namespace
{

constexpr cHashedString kNewestProjectileHasTag{0x29279E0B};
constexpr cHashedString kNewestTargetHasTag{0xE45E9B35};
constexpr cHashedString kIsFacingNewestTarget{0xDA18CF0D};
constexpr cHashedString kHasActiveFlight{0x7490A35C};
constexpr cHashedString kTaggedConsumableCount{0x50FDB325};
constexpr cHashedString kAimedSwingPointIsOnWall{0x219E10C2};
constexpr cHashedString kAimedSwingPointIsVacant{0x9821C478};
constexpr cHashedString kTaggedSwingPointIsOnWall{0xC40B6521};
constexpr cHashedString kTaggedSwingPointIsVacant{0xC402D072};

bool IsOnWall(const sSwingPoint* node)
{
    return node && node->onWall;
}

/// Nobody dangles from it.
bool IsVacant(const sSwingPoint* node)
{
    return node && node->hanger == kNoItem;
}

template <class Predicate>
bool AnyTaggedSwingPoint(const TargetingComponent& targeting, Predicate matches)
{
    return std::ranges::any_of(targeting.GetFlights(), [&](const sProjectileFlight& flight) {
        return matches(FindSwingPoint(targeting.GetSimulation(), flight.swingPointId));
    });
}

float CountTaggedConsumables(const std::vector<sProjectileFlight>& flights)
{
    cTagSet consumables;
    for (const sProjectileFlight& flight : flights)
        if (flight.active)
            consumables.Add(flight.consumable);
    return static_cast<float>(consumables.size());
}

} // namespace

const sSwingPoint* TargetingComponent::GetAimedSwingPoint() const
{
    return FindSwingPoint(GetSimulation(),
                          (mainAim.swingPointId != kNoAcrobaticNode ? mainAim : alwaysAim).swingPointId);
}

bool TargetingComponent::QueryBool(cHashedString key, cHashedString tag, bool& out) const
{
    const auto nodeHasTag = [&](const sSwingPoint* node) { return node && node->tags.Contains(tag); };
    const auto entryHasTag = [&](const sProjectileEntry* entry) { return entry && entry->tags.Contains(tag); };
    const auto flightHasTag = [&](const sProjectileFlight& flight) {
        return entryHasTag(GetTargetingAttributes().FindProjectile(flight.consumable));
    };
    switch (key.value)
    {
    case ("aimingswingpoint"_hash).value:
        out = nodeHasTag(GetAimedSwingPoint());
        return true;
    case ("taggedswingpoints"_hash).value:
        out = AnyTaggedSwingPoint(*this, nodeHasTag);
        return true;
    case ("selectedprojectile"_hash).value:
        out = entryHasTag(GetSelectedProjectile());
        return true;
    case ("taggedprojectiles"_hash).value:
        out = std::ranges::any_of(
            flights, [&](const sProjectileFlight& flight) { return flight.active && flightHasTag(flight); });
        return true;
    case kNewestProjectileHasTag.value:
        out = !flights.empty() && flightHasTag(flights.back());
        return true;
    case kNewestTargetHasTag.value:
        out = !flights.empty() && HasTypeTag(GetSimulation().FindGameItem(flights.back().targetItemId), tag);
        return true;
    default:
        return false;
    }
}

bool TargetingComponent::GetValue(cHashedString key, sValue& out) const
{
    switch (key.value)
    {
    case ("isaiming"_hash).value:
        return Answer(out, aiming);
    case kHasActiveFlight.value:
        return Answer(out, HasActiveFlight());
    case kTaggedConsumableCount.value:
        return Answer(out, CountTaggedConsumables(flights));
    case kAimedSwingPointIsOnWall.value:
        return Answer(out, IsOnWall(GetAimedSwingPoint()));
    case kAimedSwingPointIsVacant.value:
        return Answer(out, IsVacant(GetAimedSwingPoint()));
    case kTaggedSwingPointIsOnWall.value:
        return Answer(out, AnyTaggedSwingPoint(*this, IsOnWall));
    case kTaggedSwingPointIsVacant.value:
        return Answer(out, AnyTaggedSwingPoint(*this, IsVacant));
    case kIsFacingNewestTarget.value:
        if (!flights.empty())
            out = sValue(GetItem().IsFacing(flights.back().targetPoint));
        return true;
    default:
        return false;
    }
}

} // namespace Sim
