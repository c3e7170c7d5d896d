#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace Input
{
struct sInputEvent;
}

/// Listens for the fixed run of eight directions that unlocks new game plus. Only releases of a pad or of the
/// keyboard count; a wrong direction throws away what was entered.
class MenuCodeSequence
{
public:
    /// The directions as the d-pad's keys.
    enum Direction : std::uint32_t
    {
        kUp = 13,
        kRight = 14,
        kDown = 15,
        kLeft = 16,
    };

    static constexpr std::array<std::uint32_t, 8> kSequence{kUp, kUp, kDown, kDown, kLeft, kRight, kLeft, kRight};

    /// True once, for the release that completes the run.
    bool Feed(const Input::sInputEvent& event);
    bool IsDone() const { return done; }

    /// The stick and the arrow keys as the d-pad's keys; other keys as they are; 0 for other devices.
    static std::uint32_t NormaliseDirectionCode(const Input::sInputEvent& event);

private:
    bool done = false;
    std::vector<std::uint32_t> entered;
};
