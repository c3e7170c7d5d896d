#pragma once

#include "sim/combat/CombatComponent.h"
#include "support/Printers.h"
#include "support/TestLevel.h"
#include "support/game/Pilot.h"

#include <gtest/gtest.h>

#include <string>

using enum Input::GameControl;
constexpr Input::GameControl kRun = Run; // A test has a member of that name.

/// The game's own player at the origin of a small dark level, with ground from x = -2000 to `ground_ends` (4000) and
/// `place` from lib/props.lua.
class GameScene : public TestLevel
{
public:
    static constexpr float kStanding = 30.0f; ///< The height of the player's centre above his feet.
    static constexpr int kFullJump = 20;

    explicit GameScene(const std::string& source = "") : TestLevel(kBefore + source + kAfter, {.gameContent = true})
    {
        pilot.Wait(5);
    }

    std::string State(std::string_view item) const { return StateNameOf(Item(item)); }
    float Health(std::string_view item) const { return Value(item, "healthpercent"_hash).AsFloat(); }
    bool Is(std::string_view item, cHashedString key) const { return Value(item, key).AsBool(); }

    void AwaitState(std::string_view item, std::string_view state, int maxTicks = Pilot::kPatience)
    {
        pilot.Until([&] { return State(item) == state; }, maxTicks);
    }

    Pilot pilot{*this};

private:
    static constexpr const char* kBefore = "place = dofile('lib/props.lua') ground_ends = 4000 ";
    static constexpr const char* kAfter = R"(
        level{ min = { -2000, -1000 }, max = { 4000, 2000 }, mesh_cell_size = 1024 }
        solid{ rect = { -2000, -1000, ground_ends + 2000, 1000 } }
        player{ type = "player", at = { 0, 30 } })";
};
