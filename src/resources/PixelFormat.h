#pragma once

#include <cstdint>

/// The format byte of texture files and display modes. Pixels are stored blue first.
/// A file may hold any other value, which fails when the texture is uploaded.
enum class PixelFormat : std::uint8_t
{
    DXT1,
    DXT3,
    DXT5,
    X8R8G8B8,
    A8R8G8B8,
    R8G8B8,
    L16,
    A8,
};

constexpr bool IsKnown(PixelFormat format)
{
    return format <= PixelFormat::A8;
}

constexpr bool IsBlockCompressed(PixelFormat format)
{
    return format <= PixelFormat::DXT5;
}

/// Bytes in one pixel, or in one block of 4 x 4 for a compressed format.
constexpr std::uint32_t BytesPerElement(PixelFormat format)
{
    constexpr std::uint32_t kBytes[] = {8, 16, 16, 4, 4, 3, 2, 1};
    return IsKnown(format) ? kBytes[std::uint8_t(format)] : 4;
}

/// How many pixels, or whole blocks, cover a side.
constexpr std::uint32_t ElementsAlong(PixelFormat format, std::uint32_t pixels)
{
    return IsBlockCompressed(format) ? (pixels + 3) / 4 : pixels;
}

/// Bytes in a row of pixels or blocks. A part of a block does not count.
constexpr std::uint32_t TexturePitch(PixelFormat format, std::uint32_t width)
{
    return (IsBlockCompressed(format) ? width / 4 : width) * BytesPerElement(format);
}
