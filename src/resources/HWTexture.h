#pragma once

#include "resources/PixelFormat.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class BinaryReader;

struct sTextureLevel
{
    std::uint16_t width = 0;
    std::uint16_t height = 0;
    std::uint32_t pitch = 0; ///< Bytes from one row of pixels or blocks to the next; never less than a row.
    std::vector<std::uint8_t> pixels;
};

/// The graphics device's copy of a texture. The renderer makes it; the texture only keeps it alive.
class DeviceTexture
{
public:
    virtual ~DeviceTexture() = default;
};

/// A texture as bytes, which any thread can load. The main thread uploads it when it is first drawn.
class HWTexture
{
public:
    /// Reads a ".tex" file. On null, the reader holds the reason.
    static std::unique_ptr<HWTexture> CreateFromMemory(std::string_view name, BinaryReader& reader);

    std::string name;
    PixelFormat format = PixelFormat::A8R8G8B8;
    std::vector<sTextureLevel> levels; ///< The largest first. Uploading may drop their pixels.
    std::unique_ptr<DeviceTexture> device;

private:
    bool ReadTex(BinaryReader& reader);
};
