#pragma once

#include "resources/PixelFormat.h"

#include <cstdint>
#include <span>
#include <vector>

/// Expands tightly packed blocks, which must cover the size, to A8R8G8B8 pixels.
std::vector<std::uint8_t> DecodeDxt(PixelFormat format, std::span<const std::uint8_t> blocks, int width, int height);
