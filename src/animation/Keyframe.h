#pragma once

#include "util/ColourTransform.h"
#include "util/HashedString.h"
#include "util/Matrix23.h"

#include <cstdint>

namespace Animation
{

/// Which of a placed symbol's own frames a keyframe shows as time passes.
enum class SymbolLoop : std::uint8_t
{
    Loop = 0,
    PlayOnce = 1,
    SingleFrame = 2,
};

/// Where a keyframe puts its symbol. The two axes turn apart, which skews.
struct sPose
{
    float yAxisAngle = 0.0f;
    float xAxisAngle = 0.0f;
    Vect2 scale{1.0f, 1.0f};
    Vect2 translation;

    bool operator==(const sPose&) const = default;
};

/// Places one symbol on a layer for a run of frames.
struct sKeyframe
{
    sPose pose;
    Matrix23 transform; ///< Of `pose`, worked out at load.
    cHashedString symbol;
    std::uint16_t duration = 0;
    std::uint16_t symbolFirstFrame = 0;
    sColourTransform colour;
    float ease = 0.0f;
    bool motionTween = false;
    SymbolLoop loop = SymbolLoop::Loop;

    /// The frame of a symbol of `symbolFrames` frames that shows `elapsed` frames into this keyframe.
    std::uint16_t GetSymbolFrame(std::uint16_t elapsed, std::uint16_t symbolFrames) const;
};

/// The keyframe that a layer shows, and how far it has tweened toward the next.
struct sTween
{
    const sKeyframe& keyframe;
    const sKeyframe* next = nullptr; ///< Null when the keyframe holds still.
    float ratio = 0.0f;              ///< Already eased.
};

Matrix23 BuildKeyframeTransform(const sPose& pose);
Matrix23 BuildTweenedKeyframeTransform(const sTween& tween);

} // namespace Animation
