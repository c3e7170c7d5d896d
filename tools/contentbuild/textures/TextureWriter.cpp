#include "contentbuild/textures/TextureWriter.h"

#include "contentbuild/core/ContentError.h"
#include "util/BinaryWriter.h"

#include <array>
#include <span>
#include <stb_dxt.h>

namespace ContentBuild
{
namespace
{

constexpr int kBlockSide = 4;

void WriteBlock(BinaryWriter& writer, const sImage& image, PixelFormat format, int left, int top)
{
    std::array<Colour32, kBlockSide * kBlockSide> source;
    for (int i = 0; i < int(source.size()); ++i)
        source[i] = image.Sample(left + i % kBlockSide, top + i / kBlockSide);

    std::array<std::uint8_t, BytesPerElement(PixelFormat::DXT5)> block;
    stb_compress_dxt_block(block.data(), reinterpret_cast<const unsigned char*>(source.data()),
                           format == PixelFormat::DXT5, STB_DXT_NORMAL);
    writer.Write(block.data(), BytesPerElement(format));
}

void WriteElement(BinaryWriter& writer, const sImage& image, PixelFormat format, int column, int row)
{
    const Colour32 pixel = image.Sample(column, row);
    switch (format)
    {
    case PixelFormat::DXT1:
    case PixelFormat::DXT5:
        return WriteBlock(writer, image, format, column * kBlockSide, row * kBlockSide);
    case PixelFormat::X8R8G8B8:
    case PixelFormat::A8R8G8B8:
    case PixelFormat::R8G8B8:
        return writer.Write(std::array{pixel.b, pixel.g, pixel.r, pixel.a}.data(), BytesPerElement(format));
    case PixelFormat::L16:
        return writer.WriteU16(std::uint16_t((pixel.r + pixel.g + pixel.b) * 0x101 / 3));
    case PixelFormat::A8:
        return writer.WriteU8(pixel.a);
    default:
        throw cContentError("this pixel format cannot be written");
    }
}

} // namespace

std::vector<std::uint8_t> EncodeTexture(const sImage& image, PixelFormat format, int maxLevels)
{
    std::vector<sImage> levels{image};
    while (int(levels.size()) < maxLevels && levels.back().pixels.size() > 1)
        levels.push_back(levels.back().Halved());

    BinaryWriter writer;
    writer.WriteMagic("VTEX");
    writer.WriteU16(0);
    writer.WriteU8(std::uint8_t(levels.size()));
    writer.Write(format);
    for (const sImage& level : levels)
    {
        const std::uint32_t pitch = ElementsAlong(format, level.width) * BytesPerElement(format);
        writer.Write(std::array{std::uint16_t(level.width), std::uint16_t(level.height), std::uint16_t(pitch)});
        writer.WriteU32(pitch * ElementsAlong(format, level.height));
    }
    for (const sImage& level : levels)
        for (int row = 0; row < int(ElementsAlong(format, level.height)); ++row)
            for (int column = 0; column < int(ElementsAlong(format, level.width)); ++column)
                WriteElement(writer, level, format, column, row);
    return writer.TakeBytes();
}

} // namespace ContentBuild
