#pragma once

#include "rendering/device/VertexBuffer.h"

namespace Sim
{
struct sLevelScenery;
}

namespace Rendering
{

/// The GPU's copies of a level's fixed geometry. A buffer that would be empty has no handle, and draws nothing.
struct sLevelBuffers
{
    explicit sLevelBuffers(const Sim::sLevelScenery& scenery);
    sLevelBuffers(const sLevelBuffers&) = delete;
    sLevelBuffers& operator=(const sLevelBuffers&) = delete;
    ~sLevelBuffers();

    const Sim::sLevelScenery& scenery;
    FGraphics::VertexBufferHandle tiles;
    FGraphics::VertexBufferHandle lightPools;
    FGraphics::VertexBufferHandle staticLightShapes;
};

} // namespace Rendering
