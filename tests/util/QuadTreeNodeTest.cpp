#include "util/QuadTreeNode.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

struct sBox
{
    AABB GetBounds() const { return box; }
    bool Contains(Vect2 point) const { return box.Contains(point); }

    AABB box;
};

std::vector<long> Visited(const std::vector<sBox>& boxes, const AABB& rect)
{
    std::vector<long> indices;
    QuadTreeNode<sBox>::Build(boxes)->VisitRect(rect, [&](const sBox& item) {
        indices.push_back(&item - boxes.data());
        return true;
    });
    return indices;
}

TEST(QuadTree, VisitsANodesOwnItemsAndThenTheQuadrantsThatARectangleMeets)
{
    const std::vector<sBox> boxes = {
        {{{90, 90}, {100, 100}}},
        {{{47, 0}, {53, 10}}},  // Within the overlap, so in the first quadrant.
        {{{0, 40}, {100, 60}}}, // In none.
        {{{0, 90}, {10, 100}}},
    };
    EXPECT_EQ(Visited(boxes, {{0, 0}, {100, 100}}), (std::vector<long>{2, 1, 3, 0}));
    EXPECT_EQ(Visited(boxes, {{100, 100}, {200, 200}}), (std::vector<long>{2, 0}));
    EXPECT_TRUE(Visited(boxes, {{101, 0}, {200, 200}}).empty());

    const auto tree = QuadTreeNode<sBox>::Build(boxes);
    EXPECT_EQ(tree->FindContaining({5, 95}), &boxes[3]);
    EXPECT_EQ(tree->FindContaining({5, 5}), nullptr);
}

TEST(QuadTree, BuildsOverNothingAndOverItemsAtOnePoint)
{
    EXPECT_EQ(QuadTreeNode<sBox>::Build({}), nullptr);
    const sBox point{{{5, 5}, {5, 5}}};
    EXPECT_EQ(Visited({point, point}, {{0, 0}, {10, 10}}), (std::vector<long>{0, 1}));
}

} // namespace
