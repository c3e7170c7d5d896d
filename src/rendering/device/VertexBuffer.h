#pragma once

#include "rendering/device/VertexFormats.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace Gpu
{
class VertexArray;
}

/// Vertices of one format. Any thread can make one; it reaches the GPU when it is first drawn.
class VertexBuffer
{
public:
    VertexBuffer(FGraphics::VertexFormat format, std::span<const std::byte> vertices = {});
    ~VertexBuffer();

    /// Replaces the contents with a copy. Only the main thread may do so once the buffer has a handle.
    void SetVertices(std::span<const std::byte> vertices);

    FGraphics::VertexFormat GetFormat() const { return format; }
    std::uint32_t GetVertexCount() const { return vertexCount; }

    /// Brings the GPU's copy up to date.
    Gpu::VertexArray& Upload();

private:
    FGraphics::VertexFormat format;
    std::uint32_t vertexCount = 0;
    std::vector<std::byte> waiting;
    std::unique_ptr<Gpu::VertexArray> uploaded;
};

namespace FGraphics
{

using VertexBufferHandle = std::int32_t;
inline constexpr VertexBufferHandle kNoVertexBuffer = -1;

/// These four are safe from any thread. Registering gives one reference, or `kNoVertexBuffer` when the table is full
/// or there is no device. A released buffer lives to the end of the next frame.
VertexBufferHandle RegisterVertexBuffer(std::unique_ptr<VertexBuffer> buffer);
void AddVertexBufferReference(VertexBufferHandle handle);
void ReleaseVertexBuffer(VertexBufferHandle handle);
VertexBuffer* FindVertexBuffer(VertexBufferHandle handle);

/// Chooses what `DrawWithDirectEffect` draws from. With a handle that has no buffer it draws nothing.
void SetVertexBuffer(VertexBufferHandle handle);

std::uint32_t GetVertexStride(VertexFormat format);

} // namespace FGraphics
