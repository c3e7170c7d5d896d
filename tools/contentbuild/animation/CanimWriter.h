#pragma once

#include "animation/AnimParams.h"
#include "animation/CanimFormat.h"
#include "animation/Keyframe.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ContentBuild
{

struct sKeyframeSource
{
    std::string symbol;
    int firstFrame = 0;
    int duration = 1;
    Animation::sPose pose;
    bool motionTween = false;
    float ease = 0.0f;
    Animation::SymbolLoop loop = Animation::SymbolLoop::Loop;
    int symbolFirstFrame = 0;
    sColourTransform colour;
};

struct sLayerSource
{
    std::vector<sKeyframeSource> keyframes;
    std::string name;
    std::string tag;
    std::uint8_t material = Animation::kDefaultMaterial;
};

struct sTimelineSource
{
    struct sLabel
    {
        std::string name;
        int firstFrame = 0;
    };

    std::string name;
    int frameCount = 0;
    std::vector<sLayerSource> layers; ///< The top one first.
    std::vector<sLabel> labels;
    int fps = 30;
};

struct sSpriteSource
{
    struct sCell
    {
        std::string image;
        Vect2 size;
        Vect2 centre;
        int firstFrame = 0;
        int duration = 1;
    };

    std::string name;
    std::vector<sCell> cells;
    int fps = 30;
};

/// A ".canim" file.
struct sCanimFile
{
    std::vector<std::uint8_t> Encode(std::uint32_t version = Animation::Format::kLayerTagVersion) const;

    std::vector<sTimelineSource> timelines;
    std::vector<sSpriteSource> sprites;
};

} // namespace ContentBuild
