#pragma once

#include "sim/game/CampaignGameMode.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class cSerializer;

namespace Sim
{

/// How the player did in a finished campaign level, as the results screen reads it. Kept serialised in the
/// application's level-end record.
struct cCampaignGameMode::CampaignResult
{
    enum class SealCompletion : std::uint8_t
    {
        Open = 0,
        Done = 1,
        Failed = 2,
    };

    struct SealResult
    {
        void Serialize(cSerializer& serializer);

        std::uint32_t sealId = 0;
        std::string name;
        SealCompletion completion = SealCompletion::Open;
    };

    void Serialize(cSerializer& serializer);

    std::map<std::uint32_t, std::uint32_t> trackedCounts;
    std::uint32_t completionTimeMs = 0;
    std::uint32_t undetected = 0;
    std::uint32_t distracted = 0;
    std::uint32_t alarms = 0;
    std::uint32_t kills = 0;
    std::uint8_t alarmRaised = 0;
    std::uint32_t bonusTotal = 0; ///< Already counted in the level-end record's score.
    std::uint32_t further = 0;
    std::int32_t honour = 0;
    std::vector<SealResult> seals;
};

} // namespace Sim
