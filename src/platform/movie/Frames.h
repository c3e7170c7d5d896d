#pragma once

#include <array>
#include <cstdint>

namespace Video
{

/// The planes of a picture: brightness, the red and blue differences at half the size each way, and coverage.
enum class Plane
{
    Luma,
    Red,
    Blue,
    Alpha,
};

inline constexpr int kPlaneCount = 4;
inline constexpr int kFrameBufferCount = 2;

/// Bytes that the caller owns, row 0 at the top.
struct sPlaneBuffer
{
    std::uint8_t* pixels = nullptr;
    int pitch = 0;
};

using FrameBuffer = std::array<sPlaneBuffer, kPlaneCount>;

/// The sizes of the planes that a movie decodes into.
struct sFrameLayout
{
    int Width(Plane plane) const { return plane == Plane::Red || plane == Plane::Blue ? chromaWidth : lumaWidth; }
    int Height(Plane plane) const { return plane == Plane::Red || plane == Plane::Blue ? chromaHeight : lumaHeight; }
    bool Has(Plane plane) const { return plane != Plane::Alpha || hasAlpha; }

    int lumaWidth = 0; ///< Also of the alpha plane.
    int lumaHeight = 0;
    int chromaWidth = 0;
    int chromaHeight = 0;
    bool hasAlpha = false;
};

} // namespace Video
