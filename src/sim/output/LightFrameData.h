#pragma once

#include "sim/output/LightVertex.h"
#include "util/HashedString.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Replay
{

/// The picture of a lamp itself, drawn with its owner.
struct sLightSourceSprite
{
    cHashedString texture;
    std::int32_t ownerId = -1;
    std::array<Vect2, 4> corners;
};

/// A textured shaft of light that lights nothing. Its triangles are a run of `decorativeVertices`.
struct sDecorativeLight
{
    cHashedString texture;
    std::int32_t ownerId = -1;
    std::size_t firstVertex = 0;
    std::size_t vertexCount = 0;
};

/// The lights in view in one frame.
struct sLightFrameData
{
    static constexpr std::size_t kMaxDecorativeLights = 8;

    /// Empties the lists and keeps their storage.
    void Reset()
    {
        vertices.clear();
        sprites.clear();
        decorativeLights.clear();
        decorativeVertices.clear();
        staticLights.clear();
        globalLuminance = 0.0f;
        staticLuminance = 1.0f;
        playerLit = false;
    }

    std::vector<Sim::sLightVertex> vertices; ///< The lit areas of gameplay lights, as triangles.
    std::vector<sLightSourceSprite> sprites; ///< By owner id.
    std::vector<sDecorativeLight> decorativeLights;
    std::vector<Sim::sLightVertex> decorativeVertices;
    std::vector<std::uint32_t> staticLights; ///< Render handles.
    float globalLuminance = 0.0f;
    float staticLuminance = 1.0f;
    bool playerLit = false;
};

} // namespace Replay
