#include "animation/SymbolOverrideTable.h"

#include <algorithm>

namespace Animation
{

bool sSymbolOverrideTable::Add(cHashedString symbol, std::uint32_t occurrence, const Matrix23& transform)
{
    if (count == entries.size())
        return false;

    const auto end = entries.begin() + count++;
    const auto place = std::ranges::upper_bound(entries.begin(), end, symbol, {}, &sSymbolOverride::symbol);
    std::move_backward(place, end, end + 1);
    *place = {transform, symbol, occurrence};
    return true;
}

void ApplySymbolOverrides(cHashedString symbol, Matrix23& transform, sSymbolOverrideTable& table)
{
    for (sSymbolOverride& entry : table.Entries())
        if (entry.symbol == symbol && entry.counter++ == entry.occurrence)
            transform = Matrix23::Multiply(transform, entry.transform);
}

} // namespace Animation
