#include "sim/core/GameItem.h"
#include "support/TestLevel.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace
{
std::string Count(const std::string& keys)
{
    return "{ { Type = 'counteraction', name = 'n', " + keys + " } }";
}

TEST(CounterAction, IncrementsAndDecrementsRoundDownButAddDoesNot)
{
    TestLevel level("");
    const std::pair<const char*, float> steps[] = {
        {"action = 'SET', value = 2.5", 2.5f},
        {"action = 'add', value = 0.25", 2.75f},
        {"action = 'inc', value = 1", 3.0f},
        {"value = 3.5", -1.0f},
        {"action = 'setcountdown', value = 2, rate = -1", 2.0f},
    };
    for (const auto& [keys, expected] : steps)
    {
        level.Run(Count(keys));
        EXPECT_EQ(level.Simulation().GetCounters().Get("n"_hash), expected) << keys;
    }
    level.Step(60);
    EXPECT_NEAR(level.Simulation().GetCounters().Get("n"_hash), 1.0f, 0.001f);
}

TEST(CounterAction, CountsInTheSetThatItsKeysChoose)
{
    TestLevel level(
        "item{ type = 'crate', at = { 0, 0 }, ItemGroups = { 4 }, GroupLinks = { { key = 'crew', value = 4 } } }");
    level.Step();
    level.Run(Count("action = 'add', value = 1"), "crate");
    level.Run(Count("action = 'add', value = 2, persistent = true"), "crate");
    level.Run(Count("action = 'add', value = 4, linkname = 'crew'"), "crate");
    level.Run(Count("action = 'add', value = 8, linkname = 'strangers'"), "crate");

    EXPECT_EQ(level.Item("crate").State().counters.Get("n"_hash), 1.0f);
    EXPECT_EQ(level.Simulation().GetPersistentCounters().Get("n"_hash), 2.0f);
    EXPECT_EQ(level.Item("crate").FindLinkedCounterSet("crew"_hash)->Get("n"_hash), 4.0f);
    EXPECT_EQ(level.Simulation().GetCounters().Get("n"_hash), 0.0f);
}
} // namespace
