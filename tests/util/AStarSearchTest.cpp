#include "util/AStarSearch.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace
{
struct sTown
{
    char name;
    std::vector<std::pair<float, sTown*>> roads = {};
};

struct sTrip
{
    sTown* startNode;
    sTown* goalNode;

    float EstimateCost(const sTown&) const { return 0.0f; }

    template <class Add>
    void Expand(sTown& town, Add&& add) const
    {
        for (const auto& [cost, destination] : town.roads)
            add(cost, destination);
    }
};

std::string Route(const cAStarSearch<sTown, sTrip>& search)
{
    std::string names;
    for (const sTown* town : search.GetPath())
        names.insert(names.begin(), town->name);
    return names;
}

TEST(AStarSearch, TakesTheCheapestRouteAndTheFirstOfEqualOnes)
{
    sTown a{'a'}, b{'b'}, c{'c'}, d{'d'};
    a.roads = {{9.0f, &d}, {1.0f, &c}, {1.0f, &b}};
    b.roads = {{1.0f, &a}, {1.0f, &d}};
    c.roads = {{1.0f, &a}, {1.0f, &d}};
    const sTrip trip{&a, &d};
    cAStarSearch<sTown, sTrip> search;
    search.Init(trip);

    EXPECT_EQ(search.Step(3), 3);
    EXPECT_EQ(search.GetState(), SearchState::Running);
    EXPECT_EQ(search.Step(3), 0);
    EXPECT_EQ(search.GetState(), SearchState::Found);
    EXPECT_EQ(Route(search), "acd");
    EXPECT_EQ(search.GetCost(), 2.0f);

    const sTrip deadEnd{&d, &a};
    search.Init(deadEnd);
    EXPECT_EQ(search.Step(10), 1);
    EXPECT_EQ(search.GetState(), SearchState::Failed);
    EXPECT_EQ(Route(search), "");
}
} // namespace
