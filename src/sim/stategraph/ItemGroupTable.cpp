#include "sim/stategraph/ItemGroupTable.h"

#include <algorithm>

namespace Sim
{

sCounterGroup* cItemGroupTable::FindGroup(std::uint32_t number)
{
    const auto found = groups.find(number);
    return found != groups.end() ? &found->second : nullptr;
}

void cItemGroupTable::Join(std::uint32_t number, ItemId item)
{
    std::vector<ItemId>& members = FindOrAddGroup(number).members;
    if (std::ranges::find(members, item) == members.end())
        members.push_back(item);
}

void cItemGroupTable::RemoveItem(ItemId item)
{
    for (auto& [number, group] : groups)
        std::erase(group.members, item);
}

void cItemGroupTable::Update(float dt)
{
    for (auto& [number, group] : groups)
        group.counters.Update(dt);
}

} // namespace Sim
