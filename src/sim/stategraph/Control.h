#pragma once

#include <cstdint>

namespace Sim
{

/// What a player can ask of a character. State graphs name these by number.
enum class Control : std::uint32_t
{
    // The left stick, then the right one, relative to where the character faces.
    Forward = 0,
    Back = 1,
    Up = 2,
    Down = 3,
    Forward2 = 4,
    Back2 = 5,
    Up2 = 6,
    Down2 = 7,

    Item1 = 8,
    Item2 = 9,
    Item3 = 10,
    Item4 = 11,
    Jump = 12,
    Attack = 13,
    Throw = 14,
    Use = 15,
    Aim = 16,
    Sneak = 17,
    Hook = 18,
    Run = 19,
    SkillS = 20,
    SkillO = 21,
    Skill1 = 22,
    Skill2 = 23,

    // The left stick as seen on the screen.
    StickLeft = 24,
    StickRight = 25,
    StickUp = 26,
    StickDown = 27,

    None = 28,
};

inline constexpr std::uint32_t kControlCount = std::uint32_t(Control::None);

enum class Stick : std::uint32_t
{
    Left = 0,
    Right = 1,
    None = 2,
};

struct sStickValue
{
    std::int32_t level = 0; ///< 0 when centred; above 1 counts as deflected.
    float angle = 0.0f;     ///< Radians; 0 when centred.
};

} // namespace Sim
