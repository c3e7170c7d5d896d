#pragma once

#include "util/Units.h"

#include <compare>
#include <cstdint>

namespace Sim
{

/// A moment of scaled simulation time. Whole ticks are kept apart so that long levels lose no precision.
struct sSimTime
{
    /// Seconds from `earlier` to `later`.
    static float DeltaSeconds(const sSimTime& later, const sSimTime& earlier)
    {
        const auto wholeTicks = static_cast<std::int32_t>(later.ticks - earlier.ticks);
        return (later.fraction - earlier.fraction) + static_cast<float>(wholeTicks) * kTickSeconds;
    }

    float Seconds() const { return fraction + static_cast<float>(ticks) * kTickSeconds; }
    void Advance(float seconds);

    auto operator<=>(const sSimTime&) const = default;

    std::uint32_t ticks = 0;
    float fraction = 0.0f; ///< Seconds into the current tick.
};

} // namespace Sim
