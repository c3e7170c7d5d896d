#pragma once

#include "util/ColourTransform.h"
#include "util/HashedString.h"
#include "util/Matrix23.h"

#include <cstdint>

namespace Animation
{

/// Data gives this as a number; every value but `Loop` holds the last frame.
enum class PlayMode : std::uint32_t
{
    Once = 0,
    Loop = 2,
};

/// The material index of a layer that belongs to no costume.
inline constexpr std::uint8_t kDefaultMaterial = 255;

/// What one evaluation is asked for. Every placed symbol gets a copy of its own.
struct sAnimParams
{
    sColourTransform colour;
    Matrix23 transform;  ///< From the animation's space to the target's.
    cHashedString label; ///< None plays the whole timeline.
    float bloom = 0.0f;
    float toWhite = 0.0f;
    float time = 0.0f; ///< Seconds from the start of the label.
    PlayMode playMode = PlayMode::Once;
    std::uint16_t frame = 0;
    bool useTime = false; ///< Whether `time` or `frame` chooses the frame.

    static constexpr sAnimParams AtTime(cHashedString label, float time, PlayMode mode, const Matrix23& transform = {})
    {
        return {.transform = transform, .label = label, .time = time, .playMode = mode, .useTime = true};
    }
};

} // namespace Animation
