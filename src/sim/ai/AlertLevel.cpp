#include "sim/ai/AlertLevel.h"

#include "util/Log.h"

#include <array>
#include <cstddef>

namespace AI
{
namespace
{
constexpr std::array kLevelNames{"Normal", "Suspicious", "Agitated", "Terrified"};
}

AlertLevel AlertLevelFromHash(cHashedString name)
{
    for (std::size_t level = 0; level < kLevelNames.size(); ++level)
    {
        if (cHashedString(kLevelNames[level]) == name)
            return static_cast<AlertLevel>(level);
    }
    LogInfo(LogChannel::AI, "Unknown alert level %s", "UNK");
    return AlertLevel::Normal;
}

const char* GetAlertLevelName(AlertLevel level)
{
    const auto index = static_cast<std::size_t>(level);
    return index < kLevelNames.size() ? kLevelNames[index] : "Unknown";
}
} // namespace AI
