#include "sim/core/GameItemRegistry.h"
#include "support/TestLevel.h"

#include <gtest/gtest.h>

namespace
{

/// Balls rain down at random while the player throws more with each jump.
constexpr const char* kLevel = R"(
    floor{ y = 0 }  wall{ x = 600, faces = "left" }  wall{ x = -600, faces = "right" }
    local function ball(ignoreparent)
        return { Type = "spawngameobject", name = "crate", offset = { 0, 200 }, ignoreparent = ignoreparent,
                 speed = 900, speednoise = 500, angle = 1.5, anglenoise = 1.2 }
    end
    item_type{ name = "hero", type = "player", physics = { radius = 16 }, combat = { maxhealth = 3 }, stealth = {} }
    state_graph{ name = "hero", States = { { name = "idle", transitions = {
        { transitiontype = "simple", dest = "idle", actions = { ball(false) },
          condition = { type = "checkcontrol", controlval = 12, checktype = 2 } } } } } }
    player{ type = "hero", at = { 0, 16 } }
    actions{ { Type = "timedseq", Sequence = { Ticks = 7, TriggerCount = -1, Actions = { ball(true) } } } }
)";

std::vector<std::uint64_t> Play(int jumpPeriod)
{
    TestLevel level(kLevel);
    std::vector<std::uint64_t> hashes;
    for (int tick = 1; tick <= 200; ++tick)
    {
        if (tick % jumpPeriod == 0)
            level.Tap(Input::GameControl::Jump);
        else
            level.Step();
        hashes.push_back(level.StateHash());
    }
    EXPECT_GT(level.Simulation().GetRegistry().GetActiveItems().size(), 30u);
    return hashes;
}

} // namespace

TEST(Determinism, SameInputsGiveTheSameStateAtEveryTickWithAnotherGameBetween)
{
    const std::vector<std::uint64_t> first = Play(20);
    EXPECT_NE(Play(23).back(), first.back());
    EXPECT_EQ(Play(20), first);
}
