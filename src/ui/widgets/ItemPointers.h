#pragma once

#include "ui/PointerState.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace UI
{

/// The pointer state of a widget that holds items, and one more for each item (or row) it offers the pointer to.
struct sItemPointers
{
    /// Forgets hover, presses and clicks, as when the screen's state changes.
    void Reset()
    {
        own.Reset();
        std::ranges::for_each(items, &PointerState::Reset);
    }

    /// Drops the presses under way, keeping what is hovered.
    void CancelPresses()
    {
        own.Clear(PointerState::kPressed);
        for (PointerState& item : items)
            item.Clear(PointerState::kPressed);
    }

    /// At least this many item states.
    void Reserve(std::size_t count) { items.resize(std::max(items.size(), count)); }

    PointerState own;
    std::vector<PointerState> items;
};

} // namespace UI
