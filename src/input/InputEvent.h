#pragma once

#include <cstdint>

namespace Input
{

enum class EventKind : std::uint32_t
{
    PadPress = 1,
    PadRelease = 2,
    PadRepeat = 3,
    KeyPress = 4,
    KeyRelease = 5,
    KeyRepeat = 6,
    PointerPress = 7,
    PointerRelease = 8,
    PointerMove = 9,
    Wheel = 10,
};

/// The pads have the slots before it.
inline constexpr std::uint32_t kKeyboardSlot = 4;

inline constexpr std::uint32_t kWheelUp = 4;
inline constexpr std::uint32_t kWheelDown = 5;

/// One change of a device, for screens; it travels as the payload of `MessageType::InputEvent`.
struct sInputEvent
{
    EventKind kind = EventKind::PointerMove;
    std::int32_t user = 0;
    std::uint32_t slot = kKeyboardSlot;
    std::uint32_t key = 0; ///< A `PadKey`, a `KeyId`, a `MouseButton` or a wheel direction.
    float value = 0.0f;    ///< Notches of the wheel.
    std::int32_t pointerX = 0;
    std::int32_t pointerY = 0;
    std::uint32_t reserved = 0;
};

bool IsControllerEvent(const sInputEvent& event);
bool IsKeyboardEvent(const sInputEvent& event);
bool IsPressEvent(const sInputEvent& event);
bool IsReleaseEvent(const sInputEvent& event);
bool IsRepeatEvent(const sInputEvent& event);

/// The pad's d-pad or left stick, or the keyboard's arrow keys; presses, releases and repeats alike.
bool IsNavigateUp(const sInputEvent& event);
bool IsNavigateDown(const sInputEvent& event);
bool IsNavigateLeft(const sInputEvent& event);
bool IsNavigateRight(const sInputEvent& event);

/// These hold for presses, releases and repeats alike.
bool IsAcceptInput(const sInputEvent& event);
bool IsCancelInput(const sInputEvent& event);
/// Releases only.
bool IsAcceptReleased(const sInputEvent& event);
bool IsCancelReleased(const sInputEvent& event);

} // namespace Input
