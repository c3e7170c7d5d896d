#pragma once

#include "platform/gpu/Object.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace Gpu
{

enum class ComponentType
{
    Float,
    NormalisedByte,
};

struct sAttribute
{
    unsigned location;
    ComponentType type;
    int components;
    std::uint32_t offset;
};

enum class Primitive
{
    Triangles,
    TriangleStrip,
    Lines,
};

/// A buffer of vertices together with their layout.
class VertexArray : public Object
{
public:
    VertexArray(std::span<const sAttribute> attributes, std::uint32_t stride);
    ~VertexArray();

    void Replace(std::span<const std::byte> vertices);

    /// For vertices that are drawn once. Gives the index of the first, which is good until the next call.
    /// It never waits for the draws that are still under way.
    std::uint32_t Stream(std::span<const std::byte> vertices);

    /// With the current program.
    void Draw(Primitive primitive, std::uint32_t first, std::uint32_t count) const;

private:
    unsigned buffer = 0;
    std::uint32_t stride;
    std::size_t capacity = 0;
    std::size_t used = 0;
};

} // namespace Gpu
