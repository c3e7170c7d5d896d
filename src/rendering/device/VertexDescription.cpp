#include "rendering/device/VertexDescription.h"

#include <array>
#include <initializer_list>

namespace FGraphics
{
namespace
{

/// What an element means, which is also its location in the shaders.
enum Semantic : unsigned
{
    kPosition = 0,
    kColour = 4,
    kTexCoord0 = 7,
    kTexCoord1,
    kTexCoord2,
    kTexCoord3,
    kTexCoord4,
};

constexpr Gpu::sAttribute Floats(Semantic semantic, int count)
{
    return {semantic, Gpu::ComponentType::Float, count};
}

constexpr Gpu::sAttribute Bytes(Semantic semantic)
{
    return {semantic, Gpu::ComponentType::NormalisedByte, 4};
}

VertexDescription LayOut(const char* macro, std::initializer_list<Gpu::sAttribute> elements)
{
    VertexDescription description{macro, elements};
    for (Gpu::sAttribute& element : description.elements)
    {
        element.offset = description.stride;
        description.stride += element.components * (element.type == Gpu::ComponentType::Float ? sizeof(float) : 1);
    }
    return description;
}

} // namespace

const VertexDescription& GetVertexDescription(VertexFormat format)
{
    static const std::array<VertexDescription, std::size_t(VertexFormat::Count)> kDescriptions{
        LayOut("FORMAT_PARTICLE", {Floats(kPosition, 3), Bytes(kColour), Bytes(kTexCoord1), Floats(kTexCoord0, 4)}),
        LayOut("FORMAT_SPRITE", {Floats(kPosition, 3), Floats(kTexCoord0, 4), Floats(kTexCoord1, 4),
                                 Floats(kTexCoord2, 3), Floats(kTexCoord3, 4), Floats(kTexCoord4, 4)}),
        LayOut("FORMAT_COLOURED", {Floats(kPosition, 3), Bytes(kColour)}),
        LayOut("FORMAT_DISPLACEMENT", {Floats(kPosition, 3), Bytes(kColour), Floats(kTexCoord0, 4)}),
        LayOut("FORMAT_ACTOR", {Floats(kPosition, 3), Floats(kTexCoord0, 4), Floats(kTexCoord1, 4),
                                Floats(kTexCoord2, 3), Floats(kTexCoord3, 4)}),
        LayOut("FORMAT_TILE", {Floats(kPosition, 2), Floats(kTexCoord0, 2)}),
        LayOut("FORMAT_PLAIN", {Floats(kPosition, 3), Floats(kTexCoord0, 4)}),
        LayOut("FORMAT_TEXT", {Floats(kPosition, 3), Bytes(kColour), Floats(kTexCoord0, 4)}),
        LayOut("FORMAT_POSITION", {Floats(kPosition, 2)}),
    };
    return kDescriptions.at(std::size_t(format));
}

} // namespace FGraphics
