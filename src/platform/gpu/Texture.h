#pragma once

#include "platform/gpu/Object.h"
#include "platform/gpu/Pipeline.h"
#include "util/Colour.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace Gpu
{

enum class Format
{
    Dxt1,
    Dxt3,
    Dxt5,
    Bgrx8,
    Bgra8,
    Bgr8,
    Grey16,
    Alpha8, ///< Samples as black.
    Depth,
};

/// An image, or a target to draw into. Row 0 is the top.
class Texture : public Object
{
public:
    /// It has no level yet. Null when the size is more than the GPU takes.
    static std::unique_ptr<Texture> Create(Format format, int width, int height);
    /// With one level of undefined pixels. Null also when there is no memory for it.
    static std::unique_ptr<Texture> CreateTarget(Format format, int width, int height);
    ~Texture();

    /// Each level is half the one before, and they come in order. Rows are packed tightly.
    void SetLevel(int level, std::span<const std::uint8_t> pixels);
    /// Replaces a rectangle of level 0, which must exist, in a format that is not compressed. Row r of the
    /// rectangle starts r x `pitch` bytes into `pixels`.
    void SetSubImage(const sRect& rect, std::span<const std::uint8_t> pixels, int pitch);
    std::vector<Colour32> ReadPixels() const;

    int GetWidth() const { return width; }
    int GetHeight() const { return height; }

private:
    Texture(Format format, int width, int height);
    void BindForEditing() const;

    Format format;
    int width;
    int height;
};

} // namespace Gpu
