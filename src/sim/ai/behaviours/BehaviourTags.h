#pragma once

#include "util/HashedString.h"

/// The words in which behaviours and a character's state graph talk to each other.
namespace AI::Tag
{
// Written by behaviours.
inline constexpr cHashedString kGoForward = "goforward"_hash; ///< On a wall: up.
inline constexpr cHashedString kGoBack = "goback"_hash;       ///< On a wall: down.
inline constexpr cHashedString kTurn = "turn"_hash;
inline constexpr cHashedString kHalt = "halt"_hash;
inline constexpr cHashedString kRun = "run"_hash;
inline constexpr cHashedString kCower = "cower"_hash;
inline constexpr cHashedString kJump = "jump"_hash;
inline constexpr cHashedString kJumpDown = "jumpdown"_hash;
inline constexpr cHashedString kWallMount = "wallmount"_hash;
inline constexpr cHashedString kNoPath = "nopath"_hash;

// Read from the character's state.
inline constexpr cHashedString kMoving = "moving"_hash;
inline constexpr cHashedString kRunning = "running"_hash;
inline constexpr cHashedString kBackwards = "backwards"_hash;
} // namespace AI::Tag
