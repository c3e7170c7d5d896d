#pragma once

#include "sim/core/GameItemRegistry.h"
#include "sim/core/Simulation.h"

// How actions look for items around their subject. Searches go in the order of the registry's grid.

namespace Sim
{

/// Strictly nearer than the distance.
inline bool IsWithin(const cGameItem& item, float distance, Vect2 point)
{
    return item.GetPosition().DistanceSq(point) < distance * distance;
}

inline bool IsDeadTeamMate(const cGameItem& item, const cGameItem& other)
{
    return other.IsDead() && other.State().team == item.State().team;
}

/// Visits the items of every grid cell that the reach touches, so also the subject and items much farther away.
template <class Visitor>
void ForEachItemAround(const cGameItem& subject, float reach, Visitor visit)
{
    subject.GetSimulation().GetRegistry().ForEachItemInRadius(subject.GetPosition(), reach, [&](cGameItem* item) {
        visit(*item);
        return true;
    });
}

/// The first other item within the distance that is wanted, which need not be the nearest; or null.
template <class Wanted>
cGameItem* FindFirstWithin(const cGameItem& subject, float distance, Wanted isWanted)
{
    cGameItem* found = nullptr;
    ForEachItemAround(subject, distance, [&](cGameItem& item) {
        if (!found && &item != &subject && IsWithin(subject, distance, item.GetPosition()) && isWanted(item))
            found = &item;
    });
    return found;
}

} // namespace Sim
