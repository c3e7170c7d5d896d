#pragma once

#include "sim/ai/PathingCapabilities.h"
#include "sim/ai/RandomTime.h"
#include "sim/core/ResourceHandle.h"
#include "sim/perception/SenseCone.h"
#include "util/TagSet.h"
#include "util/Vect2.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Sim
{
/// The part of an item type that gives it a brain. Times are in seconds, ranges in world units.
struct sAIAttributes
{
    /// False when the behaviour graph that it names cannot be loaded.
    bool Load(const LuaObject& lua);

    cHashedString behaviourGraph;
    std::shared_ptr<const void> graphReference; ///< Keeps the graph loaded.

    sRandomTime forgetEnemy{20.0f};
    sRandomTime forgetInterest{30.0f};
    sRandomTime loseEnemy;
    sRandomTime trackEnemy;

    float visionUpdate = 0.5f;
    float visionFastUpdateRange = 1280.0f; ///< With a player this near and no target in view, vision runs every tick.
    float sensorsUpdate = 0.2f;
    float hearingRange = 2000.0f;
    Vect2 hearingOffset;
    float proximityRange = 200.0f;
    float attackRange = 1500.0f;
    float lineOfSightRange = 0.0f;
    float lineOfSightRangeUnlit = 0.0f;
    std::vector<AI::sSenseCone> visionCones;
    cTagSet noticeTags;

    bool validForSharingTarget = true;
    bool canNoticeInterests = true;
    bool canBeTerrorised = false;
    bool notifyTarget = true;
    std::uint32_t targetPriority = 999; ///< Interests of this priority or more are heeded even with a target.
    cHashedString terrorGroupLink;
    cHashedString alertGroupLink;
    cResourceHandle interestMarkerEffect;

    bool canJoinSquad = false;
    float squadMergeRadius = 64.0f;

    sPathingCapabilities pathCaps;
};
} // namespace Sim
