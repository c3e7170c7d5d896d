#pragma once

#include <cstddef>
#include <cstdint>

namespace AI
{
/// The ways of getting from one navigation node to the next.
enum class eTransitionKind : std::int32_t
{
    LinkAttach = 0, ///< From a swing point's node to a search goal snapped onto it.
    FollowSeg,
    FollowWall,
    FollowCeiling,
    FollowVent,
    FollowStairs,
    Fall,
    Jump,
    WallJumpDown,
    OneWayJumpUp,
    OneWayJumpDown,
    LadderUp,
    LadderDown,
    LadderMount,
    LadderDismount,
    UseDoor,
    SwingPointJump,
    Overhang,
    SwitchBridgeSide
};

constexpr std::size_t kTransitionKindCount = static_cast<std::size_t>(eTransitionKind::SwitchBridgeSide) + 1;

/// Whether the kind keeps the character on a surface all the way.
constexpr bool IsSurfaceKind(eTransitionKind kind)
{
    return kind >= eTransitionKind::FollowSeg && kind <= eTransitionKind::FollowStairs;
}
} // namespace AI
