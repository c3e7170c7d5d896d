#include "resources/HWTexture.h"

#include "util/BinaryReader.h"

#include <algorithm>

namespace
{

/// The signature and two header bytes, none of which means anything to the game.
constexpr std::size_t kUnusedHeaderBytes = 6;

void ReadPixels(BinaryReader& reader, PixelFormat format, sTextureLevel& level, std::uint32_t size)
{
    if (level.width == 0 || level.height == 0)
        reader.Fail("a level has a side of 0");

    // The stored pitch leaves out a part of a block, and so is 0 for the smallest compressed levels.
    const std::uint32_t rowBytes = ElementsAlong(format, level.width) * BytesPerElement(format);
    level.pitch = std::max(level.pitch, rowBytes);
    if (size < std::uint64_t(level.pitch) * (ElementsAlong(format, level.height) - 1) + rowBytes)
        reader.Fail("a level is too small for its pixels");

    const std::span<const std::uint8_t> pixels = reader.Take(size);
    level.pixels.assign(pixels.begin(), pixels.end());
}

} // namespace

std::unique_ptr<HWTexture> HWTexture::CreateFromMemory(std::string_view name, BinaryReader& reader)
{
    auto texture = std::make_unique<HWTexture>();
    texture->name = name;
    return texture->ReadTex(reader) ? std::move(texture) : nullptr;
}

bool HWTexture::ReadTex(BinaryReader& reader)
{
    reader.Skip(kUnusedHeaderBytes);
    levels.assign(reader.ReadU8(), {});
    format = reader.Read<PixelFormat>();
    if (levels.empty())
        return reader.Fail("it has no level");

    std::vector<std::uint32_t> sizes;
    for (sTextureLevel& level : levels)
    {
        level = {reader.ReadU16(), reader.ReadU16(), reader.ReadU16()};
        sizes.push_back(reader.ReadU32());
    }
    for (std::size_t i = 0; i < levels.size(); ++i)
        ReadPixels(reader, format, levels[i], sizes[i]);
    return reader.Ok();
}
