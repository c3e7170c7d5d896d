#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace Platform
{

/// Bindings store these numbers, and input events carry them.
enum class PadKey : std::uint32_t
{
    A = 1,
    B,
    X,
    Y,
    LeftShoulder,
    RightShoulder,
    LeftTrigger,
    RightTrigger,
    LeftStickPress,
    RightStickPress,
    Back,
    Start,
    DpadUp,
    DpadRight,
    DpadDown,
    DpadLeft,
    StickUp, ///< This and the next three are the left stick, pushed well over.
    StickDown,
    StickRight,
    StickLeft,
};

struct sPadState
{
    static constexpr std::uint32_t Bit(PadKey key) { return 1u << std::uint32_t(key); }

    std::uint32_t keys = 0;

    /// Left x and y, right x and y (-1 to 1, y up), then the left and the right trigger (0 to 1).
    std::array<float, 6> axes{};
};

/// Up to four pads, each keeping its slot while it stays plugged in. Make and destroy it on the main thread; in
/// between, one thread at a time may use it.
class Gamepads
{
public:
    static constexpr int kSlots = 4;

    Gamepads();
    Gamepads(const Gamepads&) = delete;
    Gamepads& operator=(const Gamepads&) = delete;
    ~Gamepads();

    /// Gives newly plugged pads the free slots.
    void Rescan();

    /// The state of each slot now; none for an empty one.
    std::array<std::optional<sPadState>, kSlots> Poll();

    /// From 0 to 1. The motors stop by themselves unless it is renewed several times a second.
    void SetRumble(int slot, float strength);

private:
    bool started;
    std::array<void*, kSlots> pads{};
};

} // namespace Platform
