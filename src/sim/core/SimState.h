#pragma once

#include "sim/core/CounterSet.h"
#include "sim/core/ItemId.h"
#include "sim/core/SimTime.h"
#include "util/Random.h"
#include "util/Vect2.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Sim
{

/// How a guard was left; a guard only ever moves up this list.
enum class EncounterState : std::int32_t
{
    Present = 0,
    Unaware = 1,
    Alerted = 2,
    Engaged = 3,
    Dead = 4,
    DeadUncounted = 5,
};

/// An item is a guard by this tag, and is left out of the encounters by the other.
inline constexpr cHashedString kGuardTag = "guard"_hash;
inline constexpr cHashedString kUntalliedTag{0x581F84A6};

struct sGuardEncounter
{
    ItemId guard = kNoItem;
    std::string typeName;
    EncounterState state = EncounterState::Present;
};

/// What the player has achieved since the level started.
struct sLevelStartRecord
{
    std::int32_t score = 0;
    std::uint32_t multiplier = 1;
    std::int32_t runningTotal = 0; ///< Points gained since the multiplier was last reset.
    const std::vector<std::int32_t>* multiplierThresholds = nullptr;
    std::vector<sGuardEncounter> encounters;
};

/// Adds points at the current multiplier; a loss resets the multiplier.
void AdvanceScoreCounter(sLevelStartRecord& record, std::int32_t amount);
void RecordGuardEncounter(sLevelStartRecord& record, ItemId guard, const std::string& typeName, EncounterState state);

struct sLevelResult
{
    static constexpr std::int32_t kRunning = 99;

    bool IsOver() const { return result != kRunning; }

    std::int32_t result = kRunning;
    sSimTime time;
    std::string movie;
    std::string ambientMusic;
};

/// The plain state of a simulation. All of it but the time scale is quick-saved.
struct sSimState
{
    std::uint32_t tickCount = 0;
    sSimTime time;
    cRandom random;

    float timeScale = 1.0f;
    float targetTimeScale = 1.0f;
    float timeScaleStep = 0.0f;
    float timeStop = 0.0f; ///< Seconds for which every item without the tag "notimestop" stays frozen.

    bool canQuickSave = true;
    cHashedString paletteOverride;
    cCounterSet counters;
    sLevelStartRecord record;
    sLevelResult result;

    std::string checkpoint;
    std::optional<Vect2> spawnPoint;
};

} // namespace Sim
