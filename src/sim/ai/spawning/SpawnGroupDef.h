#pragma once

#include "sim/ai/Waypoint.h"
#include "sim/core/ResourceHandle.h"
#include "sim/scripting/ActionList.h"
#include "sim/scripting/KeyDeclarations.h"
#include "util/TagSet.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Sim
{
class HasDeathActionsAction;

/// The keys of one of a group's spawn positions.
inline constexpr sKeyDecl kSpawnPositionKeys[] = {{"position", KeyKind::Point}};

/// Reinforcements that a script can call in, as the action "spawnalertresponders" defines them.
struct sSpawnGroupDef
{
    /// Reads every key but the two action lists, and takes a new id.
    void Load(const LuaObject& lua);

    std::uint32_t id = 0;
    std::string name;
    cResourceHandle attributes;
    cHashedString initialState;
    cTagSet tags;
    std::uint32_t spawnCount = 0; ///< For each trigger.
    std::uint32_t maxTotal = 0;
    std::uint32_t maxLive = 0;
    std::uint32_t minSpawnDistance = 0; ///< From the player, in cells.
    float alarmCooldown = 0.0f;         ///< Between two triggers.
    float spawnCooldown = 0.0f;         ///< Between two members.
    std::vector<Vect2> spawnPositions;
    std::vector<AI::sWaypoint> waypoints;
    bool spawnWithTarget = false;
    bool spawnWithInterest = false;
    cHashedString interestSense;
    cHashedString interestSource;
    std::uint32_t interestPriority = 0;

    // Set by the action, which outlives the simulation.
    const HasDeathActionsAction* owner = nullptr;
    const ActionList* spawnActions = nullptr;
};
} // namespace Sim
