#include "resources/DxtDecoder.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace
{

constexpr int kBlockSide = 4;
constexpr std::size_t kAlphaBytes = 8;

struct sPixel
{
    std::uint8_t b, g, r, a;
};

using Block = std::array<sPixel, kBlockSide * kBlockSide>;

template <class T>
T Read(const std::uint8_t* bytes)
{
    T value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

/// `step` parts in `steps` of the way from one value to the other.
std::uint8_t Mix(int from, int to, int step, int steps)
{
    return std::uint8_t((from * (steps - step) + to * step) / steps);
}

sPixel Mix(sPixel from, sPixel to, int step, int steps)
{
    return {Mix(from.b, to.b, step, steps), Mix(from.g, to.g, step, steps), Mix(from.r, to.r, step, steps), 255};
}

sPixel From565(std::uint16_t packed)
{
    const auto widen = [](int value, int bits) { return std::uint8_t(value << (8 - bits) | value >> (2 * bits - 8)); };
    return {widen(packed & 31, 5), widen(packed >> 5 & 63, 6), widen(packed >> 11, 5), 255};
}

/// Where the block may have clear pixels, the order of its two colours says whether it does.
void DecodeColours(const std::uint8_t* bytes, bool mayBeClear, Block& block)
{
    const auto first = Read<std::uint16_t>(bytes);
    const auto second = Read<std::uint16_t>(bytes + 2);
    const sPixel a = From565(first);
    const sPixel b = From565(second);
    const bool hasClear = mayBeClear && first <= second;
    const sPixel palette[] = {a, b, Mix(a, b, 1, hasClear ? 2 : 3), hasClear ? sPixel{} : Mix(a, b, 2, 3)};

    auto indices = Read<std::uint32_t>(bytes + 4);
    for (sPixel& pixel : block)
    {
        pixel = palette[indices & 3];
        indices >>= 2;
    }
}

void DecodeExplicitAlpha(const std::uint8_t* bytes, Block& block)
{
    auto nibbles = Read<std::uint64_t>(bytes);
    for (sPixel& pixel : block)
    {
        pixel.a = std::uint8_t((nibbles & 15) * 17);
        nibbles >>= 4;
    }
}

void DecodeInterpolatedAlpha(const std::uint8_t* bytes, Block& block)
{
    std::uint8_t palette[] = {bytes[0], bytes[1], 0, 0, 0, 0, 0, 255};
    const int steps = bytes[0] > bytes[1] ? 7 : 5;
    for (int step = 1; step < steps; ++step)
        palette[step + 1] = Mix(bytes[0], bytes[1], step, steps);

    std::uint64_t indices = Read<std::uint64_t>(bytes) >> 16;
    for (sPixel& pixel : block)
    {
        pixel.a = palette[indices & 7];
        indices >>= 3;
    }
}

Block DecodeBlock(PixelFormat format, const std::uint8_t* bytes)
{
    Block block;
    const bool hasAlphaPart = format != PixelFormat::DXT1;
    DecodeColours(hasAlphaPart ? bytes + kAlphaBytes : bytes, !hasAlphaPart, block);
    if (format == PixelFormat::DXT3)
        DecodeExplicitAlpha(bytes, block);
    else if (format == PixelFormat::DXT5)
        DecodeInterpolatedAlpha(bytes, block);
    return block;
}

} // namespace

std::vector<std::uint8_t> DecodeDxt(PixelFormat format, std::span<const std::uint8_t> blocks, int width, int height)
{
    std::vector<std::uint8_t> pixels(sizeof(sPixel) * width * height);
    const std::uint8_t* next = blocks.data();
    for (int top = 0; top < height; top += kBlockSide)
    {
        for (int left = 0; left < width; left += kBlockSide, next += BytesPerElement(format))
        {
            const Block block = DecodeBlock(format, next);
            for (int row = 0; row < std::min(kBlockSide, height - top); ++row)
                std::memcpy(&pixels[sizeof(sPixel) * (std::size_t(top + row) * width + left)], &block[row * kBlockSide],
                            sizeof(sPixel) * std::min(kBlockSide, width - left));
        }
    }
    return pixels;
}
