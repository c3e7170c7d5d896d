#pragma once

#include "sim/core/Fwd.h"

#include <algorithm>
#include <boost/container/small_vector.hpp>

namespace Sim
{

struct sRankedItem
{
    cGameItem* item = nullptr;
    float rank = 0.0f;
};

/// The few victims of one attack, lowest rank first and equal ranks in the order added.
class cRankedItems
{
public:
    void Add(cGameItem& item, float rank)
    {
        items.insert(std::ranges::upper_bound(items, rank, {}, &sRankedItem::rank), {&item, rank});
    }

    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }

private:
    boost::container::small_vector<sRankedItem, 16> items;
};

} // namespace Sim
