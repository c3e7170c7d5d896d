#pragma once

#include "util/AABB.h"
#include "util/Vect2.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

/// Files items (pointers or ids) by position in a grid of square cells.
///
/// Cell indices are truncated toward zero, so the cells on both sides of an axis share index 0. Queries hand out
/// whole cells, columns outer and rows inner: callers test the exact distance themselves.
template <class Item>
class cSpatialHash
{
public:
    explicit cSpatialHash(float size) : cellSize(size) {}

    /// Files a new item, or moves a known one when its cell changed.
    void Insert(Item item, Vect2 position)
    {
        const Cell cell = CellOf(position);
        const auto [entry, isNew] = cellOfItem.try_emplace(item, cell);
        if (!isNew)
        {
            if (entry->second == cell)
                return;
            TakeOut(item, std::exchange(entry->second, cell));
        }
        cells[cell].push_back(item);
    }

    void Remove(Item item)
    {
        if (const auto entry = cellOfItem.extract(item))
            TakeOut(item, entry.mapped());
    }

    void Clear()
    {
        cells.clear();
        cellOfItem.clear();
    }

    /// Visits the items of every cell that the box touches until `visit` returns false. The visitor may insert.
    template <class Visitor>
    void ForEachInBox(Vect2 min, Vect2 max, Visitor&& visit) const
    {
        const Cell low = CellOf(min);
        const Cell high = CellOf(max);
        auto cell = cells.lower_bound(low);
        while (cell != cells.end() && cell->first <= high)
        {
            const auto [column, row] = cell->first;
            if (row < low.second)
                cell = cells.lower_bound({column, low.second});
            else if (row > high.second)
                cell = cells.lower_bound({column + 1, low.second});
            else if (VisitCell(cell->second, visit))
                ++cell;
            else
                return;
        }
    }

    template <class Visitor>
    void ForEachInSquare(Vect2 centre, float halfSide, Visitor&& visit) const
    {
        ForEachInBox({centre.x - halfSide, centre.y - halfSide}, {centre.x + halfSide, centre.y + halfSide}, visit);
    }

    /// Appends the items of every cell that the box touches.
    void Query(const AABB& box, std::vector<Item>& found) const
    {
        ForEachInBox(box.min, box.max, [&](Item item) {
            found.push_back(item);
            return true;
        });
    }

private:
    using Cell = std::pair<std::int32_t, std::int32_t>;

    /// Far-flung and NaN coordinates land in the outermost cells.
    std::int32_t IndexOf(float coordinate) const
    {
        constexpr float kLimit = 1.0e9f;
        return static_cast<std::int32_t>(std::max(-kLimit, std::min(kLimit, coordinate / cellSize)));
    }

    Cell CellOf(Vect2 position) const { return {IndexOf(position.x), IndexOf(position.y)}; }

    template <class Visitor>
    static bool VisitCell(const std::vector<Item>& items, Visitor& visit)
    {
        // By index, since the visitor may make the list grow.
        for (std::size_t i = 0; i < items.size(); ++i)
        {
            if (!visit(Item{items[i]}))
                return false;
        }
        return true;
    }

    void TakeOut(Item item, Cell cell)
    {
        std::vector<Item>& items = cells[cell];
        *std::find(items.begin(), items.end(), item) = items.back();
        items.pop_back();
    }

    float cellSize;
    std::map<Cell, std::vector<Item>> cells;
    std::unordered_map<Item, Cell> cellOfItem; ///< Only looked up, never walked.
};
