#include "presentation/scene/LevelBuffers.h"

#include "sim/core/LevelScenery.h"

namespace Rendering
{
namespace
{

using FGraphics::VertexFormat;

static_assert(sizeof(Sim::sTileVertex) == sizeof(FGraphics::sTileVertex));
static_assert(sizeof(Sim::sLightVertex) == sizeof(FGraphics::sParticleVertex));

template <class Vertex>
FGraphics::VertexBufferHandle Register(VertexFormat format, const std::vector<Vertex>& vertices)
{
    if (vertices.empty())
        return FGraphics::kNoVertexBuffer;
    return FGraphics::RegisterVertexBuffer(std::make_unique<VertexBuffer>(format, std::as_bytes(std::span(vertices))));
}

} // namespace

sLevelBuffers::sLevelBuffers(const Sim::sLevelScenery& source)
    : scenery(source), tiles(Register(VertexFormat::Tile, source.tileVertices.vertices)),
      lightPools(Register(VertexFormat::Particle, source.lightVertices)),
      staticLightShapes(Register(VertexFormat::Position, source.shapeVertices))
{
}

sLevelBuffers::~sLevelBuffers()
{
    for (const FGraphics::VertexBufferHandle handle : {tiles, lightPools, staticLightShapes})
        FGraphics::ReleaseVertexBuffer(handle);
}

} // namespace Rendering
