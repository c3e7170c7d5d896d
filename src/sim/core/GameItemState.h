#pragma once

#include "sim/core/CounterSet.h"
#include "sim/core/ItemId.h"
#include "util/TagSet.h"
#include "util/Vect2.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Sim
{

enum class Team : std::int32_t
{
    Player = 0,
    Enemy = 1,
    Props = 2,
};

/// Where something is drawn: one of the three item lists of a frame or, for effects, a layer of the level.
enum class DrawLayer : std::uint32_t
{
    Back = 0,
    Middle = 1,
    Front = 2,
    Level = 3,
};

/// Controller ids below kControllerCount select one of the simulation's controller records.
inline constexpr std::int32_t kControllerCount = 9;
inline constexpr std::int32_t kAIController = 9;
inline constexpr std::int32_t kNoController = 10;
inline constexpr std::int32_t kNoPlayer = -1;

struct sSkinChoice
{
    bool operator==(const sSkinChoice&) const = default;

    std::uint32_t skin = 0;
    bool lit = false;
};

/// The plain state of an item, all of it quick-saved. Fields marked with an operation of cGameItem are only changed
/// through it.
struct sGameItemState
{
    bool active = false;   ///< Activate, Deactivate.
    bool disabled = false; ///< SetControlsDisabled.
    bool cloaked = false;
    bool stencil = true;

    Team team = Team::Props;
    std::int32_t controllerId = kNoController; ///< SetControllerId.
    std::int32_t playerNumber = kNoPlayer;
    ItemId parentId = kNoItem;    ///< The item that threw or spawned this one; also called its owner.
    ItemId rootOwnerId = kNoItem; ///< The first item of that chain.
    ItemId spawnerId = kNoItem;   ///< The spawner that stocks this item.
    ItemId relatedId = kNoItem;   ///< Only ever set by a restored record.

    cTagSet tags;
    cCounterSet counters;
    float freezeTime = 0.0f; ///< Freeze.

    Vect2 spawnPosition{};
    bool spawnFacingRight = true;
    float spawnAimAngle = 0.0f;
    float rotation = 0.0f; ///< Radians, added to the body's lean.

    DrawLayer layer = DrawLayer::Middle;
    std::int32_t depth = 0;
    std::int32_t defaultDepth = 0;

    cHashedString costume; ///< SetCostume.
    cHashedString paletteOverride;
    sSkinChoice baseSkin;                    ///< SetLit.
    std::optional<sSkinChoice> skinOverride; ///< PushSkinOverride, PopSkinOverride.
    cTagSet overriddenSymbols;               ///< SetSymbolOverride.
    std::string voice;
};

} // namespace Sim
