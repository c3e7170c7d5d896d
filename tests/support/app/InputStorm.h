#pragma once

#include "support/app/WholeApp.h"

#include <cstdint>
#include <random>
#include <set>

/// Seeded random input for the whole program: keys, pad buttons, pointer moves, clicks and the wheel, each pressed
/// and later released as a player's hands would.
class InputStorm
{
public:
    /// Pointers move over a window of that size, and a little outside it.
    InputStorm(std::uint32_t seed, int windowWidth, int windowHeight)
        : dice(seed), windowWidth(windowWidth), windowHeight(windowHeight)
    {
    }

    /// Now and then one change of a device, before a frame.
    void Blow(WholeApp& app);
    /// Lets go of whatever is held.
    void ReleaseEverything(WholeApp& app);

private:
    void ToggleKey(WholeApp& app);
    void TogglePad(WholeApp& app);
    void TogglePointerButton(WholeApp& app);
    void MovePointer(WholeApp& app);
    std::uint32_t Below(std::uint32_t count)
    {
        return std::uniform_int_distribution<std::uint32_t>(0, count - 1)(dice);
    }

    std::mt19937 dice;
    int windowWidth;
    int windowHeight;
    std::set<Platform::KeyCode> keys;
    std::set<Platform::PadKey> padKeys;
    std::set<Platform::MouseButton> buttons;
};
