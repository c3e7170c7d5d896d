#pragma once

#include "contentbuild/textures/Image.h"
#include "resources/PixelFormat.h"

#include <cstdint>
#include <vector>

namespace ContentBuild
{

inline constexpr int kAllLevels = 255;

/// The bytes of a ".tex" file with at most that many mip levels. DXT3 cannot be written.
std::vector<std::uint8_t> EncodeTexture(const sImage& image, PixelFormat format = PixelFormat::A8R8G8B8,
                                        int maxLevels = 1);

} // namespace ContentBuild
