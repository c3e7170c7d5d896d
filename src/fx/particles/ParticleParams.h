#pragma once

#include "fx/particles/SpawnShape.h"

#include <cstdint>
#include <vector>

namespace Particle
{

/// Each particle draws a value of its own from this.
struct sRange
{
    float min = 0.0f;
    float max = 0.0f;
};

/// How particles are born.
struct SpawnParams
{
    float duration = 0.0f; ///< Of the node.
    sRange lifetime;       ///< A whole burst is retired at the longest.
    sRange rotationSpeed;
    sRange initialRotation;
    SpawnShape shape;
    FX::FloatProperty emissionRate;
    FX::FloatProperty speed;
    sRange speedOffset;
    /// Whether particles move in the frame that the node had at their birth, and not in the world's.
    bool localSpace = false;
};

struct MotionParams
{
    float drag = 1.0f; ///< A second.
    Vect3 acceleration;
};

/// How particles look. The properties run over each particle's life.
struct VisualParams
{
    bool velocityAligned = false; ///< A streak along the motion, as long as height x stretch x speed.
    bool localSpace = false;
    float velocityStretch = 1.0f;
    FX::ColourProperty renderColour;
    FX::ColourProperty particleColour;
    FX::FloatProperty shaderParameter1;
    FX::FloatProperty shaderParameter2;
    FX::FloatProperty width;
    FX::FloatProperty height;
    FX::FloatProperty widthVariation;
    FX::FloatProperty heightVariation;
    FloatCurve depth;
};

void WriteSpawnParams(BinaryWriter& writer, const SpawnParams& params);
void ReadSpawnParams(BinaryReader& reader, SpawnParams& params);
void WriteVisualParams(BinaryWriter& writer, const VisualParams& params);
void ReadVisualParams(BinaryReader& reader, VisualParams& params);

/// A node's parameters as flat bytes, which is all that its jobs see of it. They share the ownership of this, so an
/// effect can be unloaded on any thread while they run.
struct sPackedParams
{
    sPackedParams(const SpawnParams& spawnParams, const MotionParams& motionParams, const VisualParams& visualParams);

    std::vector<std::uint8_t> spawn;
    std::vector<std::uint8_t> motion;
    std::vector<std::uint8_t> visual;
};

} // namespace Particle
