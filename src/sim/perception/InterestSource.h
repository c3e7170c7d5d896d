#pragma once

#include "sim/core/ItemId.h"
#include "sim/stategraph/Condition.h"
#include "util/HashedString.h"
#include "util/Vect2.h"

#include <cstdint>
#include <set>

namespace Sim
{

inline constexpr cHashedString kSenseSight{0xCB9AA2BD};
inline constexpr cHashedString kSenseSound = "sound"_hash;
/// The type of stimulus that a body on the ground is.
inline constexpr cHashedString kCorpseStimulus{0xF649A6FC};

enum class InterestSourceState : std::int32_t
{
    New = 0,
    Sensed = 1,
    Removed = 2, ///< Goes at the next update.
};

/// Something that guards may notice, such as a noise or a body. It is broadcast again and again while it lives.
struct sInterestSource
{
    std::uint32_t id = 0; ///< Given by the sensory manager.
    cHashedString sense = kSenseSound;
    cHashedString type;
    cHashedString symbol; ///< The animation symbol to follow.
    std::uint32_t priority = 0;
    Vect2 position;
    Vect2 offset; ///< From the item or symbol that is followed.
    bool followOwner = false;
    float radius = 0.0f;
    float maxDistance = 0.0f; ///< The longest way round walls that still carries a sound.
    ItemId sourceItemId = kNoItem;
    ItemId instigatorId = kNoItem;
    float ttl = 0.0f; ///< Seconds left. Exactly 0 means no limit, and below 0 expired.
    bool canBeRediscovered = false;
    bool forgetLostTarget = false; ///< A guard who senses this gives up a target that he has lost.
    ConditionHandle condition;     ///< Must hold for the guard.
    float updateInterval = 0.0f;
    float intervalTimer = 0.0f;
    InterestSourceState state = InterestSourceState::New;
    std::set<ItemId> sensedBy;
};

} // namespace Sim
