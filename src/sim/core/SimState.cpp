#include "sim/core/SimState.h"

#include "util/Log.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Sim
{

namespace
{

std::int32_t ClampScore(std::int64_t points)
{
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(points, 0, std::numeric_limits<std::int32_t>::max()));
}

} // namespace

void sSimTime::Advance(float seconds)
{
    constexpr float kLongestAdvance = 1.0e7f;
    if (!(seconds > 0.0f))
        return;
    const float total = fraction + std::min(seconds, kLongestAdvance);
    const float wholeTicks = std::floor(total / kTickSeconds);
    ticks += static_cast<std::uint32_t>(wholeTicks);
    fraction = std::max(0.0f, total - wholeTicks * kTickSeconds);
}

void AdvanceScoreCounter(sLevelStartRecord& record, std::int32_t amount)
{
    if (amount < 0)
    {
        record.score = ClampScore(std::int64_t{record.score} + amount);
        record.multiplier = 1;
        record.runningTotal = 0;
        return;
    }

    const std::int64_t gain = ClampScore(std::int64_t{amount} * record.multiplier);
    record.score = ClampScore(record.score + gain);
    if (!record.multiplierThresholds)
        return;

    record.runningTotal = ClampScore(record.runningTotal + gain);
    const std::vector<std::int32_t>& thresholds = *record.multiplierThresholds;
    for (std::uint32_t next = record.multiplier; next < thresholds.size(); ++next)
    {
        if (thresholds[next] > record.runningTotal)
        {
            record.multiplier = next;
            return;
        }
    }
}

void RecordGuardEncounter(sLevelStartRecord& record, ItemId guard, const std::string& typeName, EncounterState state)
{
    const auto id = static_cast<unsigned>(guard);
    const auto row = std::ranges::find(record.encounters, guard, &sGuardEncounter::guard);
    if (row == record.encounters.end())
    {
        LogInfo(LogChannel::Game, "First encounter of guard [%u] (%u)", id, static_cast<unsigned>(state));
        record.encounters.push_back({guard, typeName, state});
    }
    else if (state > row->state)
    {
        LogInfo(LogChannel::Game, "Update guard encounter state [%u] (%u)", id, static_cast<unsigned>(state));
        row->state = state;
    }
}

} // namespace Sim
