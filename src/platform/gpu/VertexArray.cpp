#include "platform/gpu/VertexArray.h"

#include <algorithm>
#include <cstring>
#include <epoxy/gl.h>

namespace Gpu
{

VertexArray::VertexArray(std::span<const sAttribute> attributes, std::uint32_t stride) : stride(stride)
{
    glGenVertexArrays(1, &name);
    glGenBuffers(1, &buffer);
    glBindVertexArray(name);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    for (const sAttribute& attribute : attributes)
    {
        const bool bytes = attribute.type == ComponentType::NormalisedByte;
        glEnableVertexAttribArray(attribute.location);
        glVertexAttribPointer(attribute.location, attribute.components, bytes ? GL_UNSIGNED_BYTE : GL_FLOAT, bytes,
                              GLsizei(stride), reinterpret_cast<const void*>(std::uintptr_t(attribute.offset)));
    }
}

VertexArray::~VertexArray()
{
    if (!IsAlive())
        return;
    glDeleteVertexArrays(1, &name);
    glDeleteBuffers(1, &buffer);
}

void VertexArray::Replace(std::span<const std::byte> vertices)
{
    const bool firstTime = capacity == 0;
    used = capacity = vertices.size();
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(capacity), vertices.data(), firstTime ? GL_STATIC_DRAW : GL_STREAM_DRAW);
}

std::uint32_t VertexArray::Stream(std::span<const std::byte> vertices)
{
    constexpr std::size_t kLeastStreamVertices = 16384;

    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    if (used + vertices.size() > capacity)
    {
        // Fresh storage; the driver keeps the old for as long as draws read it.
        capacity = std::max({capacity, vertices.size(), kLeastStreamVertices * stride});
        used = 0;
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(capacity), nullptr, GL_STREAM_DRAW);
    }

    constexpr GLbitfield kUnusedRange = GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_RANGE_BIT | GL_MAP_UNSYNCHRONIZED_BIT;
    if (void* room = glMapBufferRange(GL_ARRAY_BUFFER, GLintptr(used), GLsizeiptr(vertices.size()), kUnusedRange))
    {
        std::memcpy(room, vertices.data(), vertices.size());
        glUnmapBuffer(GL_ARRAY_BUFFER);
    }

    const auto first = std::uint32_t(used / stride);
    used += vertices.size();
    return first;
}

void VertexArray::Draw(Primitive primitive, std::uint32_t first, std::uint32_t count) const
{
    constexpr GLenum kModes[] = {GL_TRIANGLES, GL_TRIANGLE_STRIP, GL_LINES};
    glBindVertexArray(name);
    glDrawArrays(kModes[int(primitive)], GLint(first), GLsizei(count));
}

} // namespace Gpu
