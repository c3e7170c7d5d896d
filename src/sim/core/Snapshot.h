#pragma once

#include "sim/core/GameItemState.h"
#include "sim/core/SimState.h"
#include "sim/core/SpawnRecord.h"
#include "sim/stategraph/Heartbeat.h"
#include "util/AABB.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace QuickSave
{

/// What one component writes and reads for itself.
using Block = std::vector<std::uint8_t>;

struct sItemSnapshot
{
    Sim::ItemId id = Sim::kNoItem;
    cHashedString type;
    Sim::sGameItemState state;
    Sim::sSpawnRecord spawnRecord;

    Vect2 position{};
    bool facingRight = true;
    cHashedString restoreState;
    std::vector<StateGraph::sHeartbeat> heartbeats;
    std::int32_t swingId = -1;
    cHashedString unlock;
    Block inventory;
};

/// Everything from which a level in play is made again.
struct sSnapshot
{
    std::string levelName;
    Sim::sSimState state;
    std::optional<AABB> scriptedBounds;
    std::uint32_t defaultCameraId = 1;

    std::vector<sItemSnapshot> items; ///< By id.
    Sim::ItemId nextItemId = 0;
    std::vector<Sim::ItemId> players;
    cTagSet activeTags;
    std::map<std::uint32_t, cCounterSet> groupCounters;

    float alarmCooldown = 0.0f;
    std::vector<Vect2> spawnPoints;
    Block groupTimers;
    Block triggers;
    Block objectives;
    Block exploredCells;
    Block sound;
};

} // namespace QuickSave
