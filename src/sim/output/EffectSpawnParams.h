#pragma once

#include "sim/core/GameItemState.h"
#include "util/Matrix23.h"
#include "util/TagSet.h"

#include <cstdint>

namespace Sim
{

using EffectId = std::int32_t;
inline constexpr EffectId kNoEffect = -1;

/// Bits of sEffectSpawnParams::flags.
enum EffectFlags : std::uint32_t
{
    kEffectMirrored = 1 << 0,
    kEffectIgnoreFacing = 1 << 1,
    kEffectMatchSimRate = 1 << 2,
    kEffectIgnoreRotation = 1 << 3,
    kEffectIgnoreTransform = 1 << 4,
    kEffectIgnoreOneWays = 1 << 5,
};

/// Asks the presentation to play an effect.
struct sEffectSpawnParams
{
    cHashedString effect;
    Matrix23 attachment; ///< Where the effect starts, in the world.
    Matrix23 local;      ///< Applied before the attachment.
    cTagSet tags;
    std::int32_t depth = 0;
    DrawLayer layer = DrawLayer::Middle;
    std::uint32_t seed = 0; ///< 0 for the default seed.
    ItemId ownerId = kNoItem;
    cHashedString symbol; ///< Of the owner's animation; empty for its body.
    std::uint32_t symbolSkip = 0;
    std::int32_t visionIndex = -1;
    float lineOfSightRange = 0.0f;
    float collisionRange = 0.0f;
    float deltaOffset = 0.0f;
    std::uint32_t flags = 0;
    bool follow = false;
    bool behind = false;
    bool stencil = false;
    bool visibleInFog = false;
};

} // namespace Sim

/// What a PEG effect changes the look of.
enum class PEGCategory : std::uint32_t
{
    Screen = 0,
    Geometry = 1,
    Item = 2,
    Layer = 3,
    UI = 4,
};

/// Says whose PEG effect is meant: an item, a geometry or a layer, by its category.
struct PEGEffectRequest
{
    std::int32_t ownerId = -1;
    cTagSet tags{};
};
