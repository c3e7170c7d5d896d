#pragma once

#include "sim/core/LevelLayer.h"
#include "util/AABB.h"

#include <span>
#include <vector>

namespace Replay
{
struct sSceneryFrameData;
}

namespace Rendering
{

/// Some tiles of one chunk.
struct sTileBatch
{
    AABB BoundsOf(const Sim::sTile& tile) const
    {
        return MakeAABBFromPositionSize(position + tile.position, chunk->tileSize);
    }

    const Sim::sChunk* chunk = nullptr;
    Vect2 position; ///< Of the chunk, in the layer.
    std::vector<const Sim::sTile*> tiles;
};

/// Finds the tiles of a layer that touch a rectangle, at a cost that follows their number and not the layer's size.
class cLayerCuller
{
public:
    /// `area` is in the layer's space. No batch is empty; they are good until the next call.
    std::span<const sTileBatch> CullChunks(const Sim::sLevelLayer& layer, const Replay::sSceneryFrameData& frame,
                                           const AABB& area);

private:
    void AddChunk(const Sim::sChunk& chunk, Vect2 position, const AABB& area);

    std::vector<sTileBatch> batches;
    std::size_t usedBatches = 0;
};

} // namespace Rendering
