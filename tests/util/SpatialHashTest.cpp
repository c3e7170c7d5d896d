#include "util/SpatialHash.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace
{
using Ids = std::vector<int>;

Ids Around(const cSpatialHash<int>& grid, Vect2 centre, float halfSide)
{
    Ids found;
    grid.ForEachInSquare(centre, halfSide, [&](int id) {
        found.push_back(id);
        return true;
    });
    return found;
}

TEST(SpatialHash, WalksWholeCellsColumnByColumn)
{
    cSpatialHash<int> grid(256.0f);
    grid.Insert(1, {300, 0});
    grid.Insert(2, {100, 300});
    grid.Insert(3, {-100, 0});
    grid.Insert(4, {100, 0});
    grid.Insert(5, {0, 900});
    grid.Insert(6, {300, -900});

    EXPECT_EQ(Around(grid, {0, 0}, 1), (Ids{3, 4}));
    EXPECT_EQ(Around(grid, {0, 0}, 300), (Ids{3, 4, 2, 1}));
    EXPECT_EQ(Around(grid, {0, 0}, std::numeric_limits<float>::max()), (Ids{3, 4, 2, 5, 6, 1}));
}

TEST(SpatialHash, ListsAnItemOnceWhereverItMoves)
{
    cSpatialHash<int> grid(256.0f);
    for (int id : {1, 2, 3, 1})
        grid.Insert(id, {10, 10});
    EXPECT_EQ(Around(grid, {0, 0}, 1), (Ids{1, 2, 3}));

    grid.Insert(1, {600, 10});
    EXPECT_EQ(Around(grid, {0, 0}, 1), (Ids{3, 2}));

    grid.Remove(3);
    grid.Remove(99);
    EXPECT_EQ(Around(grid, {0, 0}, 1000), (Ids{2, 1}));
}
} // namespace
