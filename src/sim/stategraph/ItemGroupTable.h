#pragma once

#include "sim/core/CounterSet.h"
#include "sim/core/ItemId.h"

#include <cstdint>
#include <map>
#include <vector>

namespace Sim
{

struct sCounterGroup
{
    std::vector<ItemId> members; ///< In the order of joining.
    cCounterSet counters;
};

/// The numbered groups that items join when they start. A group outlives its members, and its counters run on.
class cItemGroupTable
{
public:
    sCounterGroup& FindOrAddGroup(std::uint32_t number) { return groups[number]; }
    /// Null for a group that no item has joined.
    sCounterGroup* FindGroup(std::uint32_t number);

    /// An item is a member at most once.
    void Join(std::uint32_t number, ItemId item);
    void RemoveItem(ItemId item);
    void Update(float dt);

    const std::map<std::uint32_t, sCounterGroup>& GetGroups() const { return groups; }

private:
    std::map<std::uint32_t, sCounterGroup> groups;
};

} // namespace Sim
