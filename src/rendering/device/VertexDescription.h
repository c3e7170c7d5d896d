#pragma once

#include "platform/gpu/VertexArray.h"
#include "rendering/device/VertexFormats.h"

#include <cstdint>
#include <vector>

namespace FGraphics
{

/// The layout of a standard vertex format.
struct VertexDescription
{
    const char* macro; ///< Defined for the shaders that read the format.
    std::vector<Gpu::sAttribute> elements;
    std::uint32_t stride = 0;
};

const VertexDescription& GetVertexDescription(VertexFormat format);

} // namespace FGraphics
