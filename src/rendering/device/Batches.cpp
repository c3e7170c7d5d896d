#include "rendering/device/Batches.h"

#include "rendering/device/Device.h"

#include <utility>

namespace FGraphics
{

void SetEffect(EffectKind kind, VertexFormat batchKind, int technique)
{
    sBatch& batch = Device().batch;
    Rendering::Effect* effect = GetEffect(kind);
    if (!effect || (effect == batch.effect && batchKind == batch.kind && technique == batch.technique))
        return;

    FlushBatch();
    batch.effect = effect;
    batch.kind = batchKind;
    batch.technique = technique;
}

std::byte* LockBatchVertices(EffectKind kind, VertexFormat batchKind, int technique, std::size_t vertexCount)
{
    sBatch& batch = Device().batch;
    SetEffect(kind, batchKind, technique);
    if (batch.kind != batchKind) // The kind has no effect, and the one selected reads other vertices.
        SetEffect(EffectKind::Default, batchKind, 0);
    if (batch.pendingVertices + vertexCount > sBatch::kCapacity)
        FlushBatch();

    std::byte* room = batch.storage.data() + batch.pendingVertices * GetVertexStride(batchKind);
    batch.pendingVertices += vertexCount;
    return room;
}

void FlushBatch()
{
    sBatch& batch = Device().batch;
    if (const std::size_t count = std::exchange(batch.pendingVertices, 0))
        DrawFromMemory({batch.effect, batch.technique}, batch.kind,
                       std::span(batch.storage).first(count * GetVertexStride(batch.kind)));
}

void SetCurrentDepth(float depth)
{
    Device().batch.depth = depth;
}

float GetCurrentDepth()
{
    return Device().batch.depth;
}

void SetGlobalTint(const Colour& tint)
{
    Device().batch.tint = tint;
}

const Colour& GetGlobalTint()
{
    return Device().batch.tint;
}

} // namespace FGraphics
