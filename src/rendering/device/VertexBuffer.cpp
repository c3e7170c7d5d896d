#include "rendering/device/VertexBuffer.h"

#include "rendering/device/Device.h"
#include "rendering/device/VertexDescription.h"

VertexBuffer::VertexBuffer(FGraphics::VertexFormat format, std::span<const std::byte> vertices) : format(format)
{
    SetVertices(vertices);
}

VertexBuffer::~VertexBuffer() = default;

void VertexBuffer::SetVertices(std::span<const std::byte> vertices)
{
    vertexCount = std::uint32_t(vertices.size() / FGraphics::GetVertexStride(format));
    if (uploaded)
        uploaded->Replace(vertices);
    else
        waiting.assign(vertices.begin(), vertices.end());
}

Gpu::VertexArray& VertexBuffer::Upload()
{
    if (!uploaded)
    {
        uploaded = FGraphics::CreateVertexArray(format);
        uploaded->Replace(std::exchange(waiting, {}));
    }
    return *uploaded;
}

namespace FGraphics
{

std::unique_ptr<Gpu::VertexArray> CreateVertexArray(VertexFormat format)
{
    const VertexDescription& description = GetVertexDescription(format);
    return std::make_unique<Gpu::VertexArray>(description.elements, description.stride);
}

std::uint32_t GetVertexStride(VertexFormat format)
{
    return GetVertexDescription(format).stride;
}

VertexBufferHandle RegisterVertexBuffer(std::unique_ptr<VertexBuffer> buffer)
{
    return IsInitialized() && buffer ? Device().geometry.buffers.Allocate(std::move(buffer)) : kNoVertexBuffer;
}

void AddVertexBufferReference(VertexBufferHandle handle)
{
    if (IsInitialized())
        Device().geometry.buffers.AddReference(handle);
}

void ReleaseVertexBuffer(VertexBufferHandle handle)
{
    if (IsInitialized())
        Device().geometry.buffers.Release(handle);
}

VertexBuffer* FindVertexBuffer(VertexBufferHandle handle)
{
    return IsInitialized() ? Device().geometry.buffers.Find(handle) : nullptr;
}

void SetVertexBuffer(VertexBufferHandle handle)
{
    Device().geometry.bound = FindVertexBuffer(handle);
}

} // namespace FGraphics
