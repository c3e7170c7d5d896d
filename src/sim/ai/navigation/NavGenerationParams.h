#pragma once

#include "sim/ai/navigation/TransitionKind.h"

#include <array>
#include <cstdint>
#include <optional>

class LuaObject;

namespace AI
{
/// What one kind of transition costs a search, and how a character sets about it.
struct sTransitionSettings
{
    static constexpr float kDefaultWeight = 1000.0f;

    float weight = kDefaultWeight;
    bool mustBeFacing = false;
    bool shouldStop = false;
    bool followAfterAction = false;
    float actionDistance = -1.0f; ///< How near its start the move is begun; never, when negative.
};

/// The game's navigation tuning, from "transitions.lua".
struct sNavGenerationParams
{
    /// A missing or broken file changes nothing.
    void Load();
    void LoadFromLua(const LuaObject& lua);

    /// Null for a kind that the file does not list.
    const sTransitionSettings* FindSettings(eTransitionKind kind) const;
    float GetWeight(eTransitionKind kind) const;

    float minJumpSpeed = 0.0f;
    float maxJumpSpeed = 0.0f;
    float defaultJumpSpeed = 0.0f;
    float maxJumpDistance = 0.0f;
    float jumpDistanceThreshold = 0.0f; ///< How close a simulated jump must pass its target.
    float jumpCalcIteration = 0.0f;     ///< Time step of simulated jumps.
    float maxOneWayDistance = 0.0f;     ///< Spacing of the links through a one-way floor.
    std::uint32_t maxWallJumpTests = 0;
    float wallJumpMinOffset = 0.0f;
    float wallJumpMaxOffset = 1.0f;
    float swingPointJumpSpeed = 0.0f;
    float swingPointJumpAngle = 0.0f;
    std::array<std::optional<sTransitionSettings>, kTransitionKindCount> transitions;
};
} // namespace AI
