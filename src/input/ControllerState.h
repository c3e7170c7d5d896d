#pragma once

#include "util/Vect2.h"

#include <array>
#include <cstdint>

namespace Input
{

/// What a key or pad button can be bound to. The first sixteen codes are also the bits of
/// `sControllerState::buttons`; the rest deflect the sticks. Settings files store these numbers.
enum class GameControl : std::uint32_t
{
    Throw = 0,
    Jump = 1,
    Attack = 2,
    Use = 3,
    Aim = 4,
    Sneak = 5,
    Skill1 = 6,
    Hook = 7,
    Run = 8,
    Skill2 = 9,
    Item1 = 10,
    Item2 = 11,
    Item3 = 12,
    Item4 = 13,
    Map = 14,
    Pause = 15,
    Up = 16,
    Down = 17,
    Left = 18,
    Right = 19,
    Up2 = 20,
    Down2 = 21,
    Left2 = 22,
    Right2 = 23,
    None = 24,
};

/// The control's bit in the button word; 0 for those that have none.
constexpr std::uint16_t ButtonBit(GameControl control)
{
    return control <= GameControl::Pause ? static_cast<std::uint16_t>(1u << static_cast<unsigned>(control)) : 0;
}

/// Indices into `sControllerState::axes`. Sticks run from -1 to 1 with y up, triggers from 0 to 1.
enum Axis
{
    kLeftX,
    kLeftY,
    kRightX,
    kRightY,
    kLeftTrigger,
    kRightTrigger,
    kAxisCount
};

enum class PointerFlag : std::uint8_t
{
    ButtonA = 1 << 0,
    ButtonB = 1 << 2,
    ModifierA = 1 << 4, ///< Turns button A into a throw.
    ModifierB = 1 << 6, ///< Turns button B into a throw.
};

/// One player's input for one tick: all that the simulation learns of the devices.
struct sControllerState
{
    static constexpr std::uint16_t kPointerPresent = 0x8000;
    static constexpr std::uint16_t kPointerPixels = 0x7FFF;

    std::uint16_t buttons = 0;
    std::uint16_t pointerWordX = 0; ///< `kPointerPresent` and the window x in pixels.
    std::uint16_t pointerWordY = 0; ///< The window y in pixels, from the top.
    std::uint8_t pointerFlags = 0;
    std::uint8_t reserved = 0;
    std::array<float, kAxisCount> axes{};
    std::int32_t leftLevel = 0; ///< 0 centred, 1 nudged, 2 and 3 deflected.
    std::int32_t rightLevel = 0;
    float leftAngle = 0; ///< Radians in 0..2 pi, counter-clockwise from the right.
    float rightAngle = 0;
    Vect2 pointerOffset{}; ///< The pointer as a stick: -1 to 1 from the viewport's centre, y up.
    std::array<std::uint32_t, 2> padding{};

    bool IsDown(GameControl control) const { return (buttons & ButtonBit(control)) != 0; }
    void Press(GameControl control) { buttons |= ButtonBit(control); }

    bool HasFlag(PointerFlag flag) const { return (pointerFlags & static_cast<std::uint8_t>(flag)) != 0; }
    void SetFlag(PointerFlag flag) { pointerFlags |= static_cast<std::uint8_t>(flag); }

    bool HasPointer() const { return (pointerWordX & kPointerPresent) != 0; }
    int PointerX() const { return pointerWordX & kPointerPixels; }
    int PointerY() const { return pointerWordY & kPointerPixels; }
    void SetPointer(int x, int y)
    {
        pointerWordX = static_cast<std::uint16_t>(kPointerPresent | (x & kPointerPixels));
        pointerWordY = static_cast<std::uint16_t>(y & kPointerPixels);
    }
};

static_assert(sizeof(sControllerState) == 64);

} // namespace Input
