#pragma once

#include "util/HashedString.h"

#include <cstdint>

namespace AI
{
enum class AlertLevel : std::int32_t
{
    Normal = 0,
    Suspicious = 1,
    Agitated = 2,
    Terrified = 3
};

/// An unknown name is logged and counts as Normal.
AlertLevel AlertLevelFromHash(cHashedString name);

const char* GetAlertLevelName(AlertLevel level);
} // namespace AI
