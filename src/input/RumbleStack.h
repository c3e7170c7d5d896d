#pragma once

#include "util/Curve.h"

#include <cstdint>
#include <map>

namespace Input
{

struct sRumble
{
    float duration = 0.0f;
    FloatCurve envelope; ///< Strength from 0 to 1, over fractions of the duration.
    bool looping = false;
};

/// The rumbles that one pad is playing; the strongest drives the motors.
class RumbleStack
{
public:
    /// Replaces any rumble of that id, so one without a duration stops it.
    void Add(const sRumble& rumble, std::uint32_t id) { playing[id] = {rumble}; }
    void Clear() { playing.clear(); }

    /// The strength for the next `dt` seconds.
    float Advance(float dt);

private:
    struct sPlaying
    {
        sRumble rumble;
        float elapsed = 0.0f;
    };

    std::map<std::uint32_t, sPlaying> playing;
};

} // namespace Input
