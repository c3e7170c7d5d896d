#include "ui/movie/MovieTextures.h"

#include "rendering/device/Graphics.h"
#include "rendering/device/Textures.h"
#include "resources/HWTexture.h"

#include <algorithm>

namespace UI
{
namespace
{

using Video::Plane;

constexpr std::array kPlanes{Plane::Luma, Plane::Red, Plane::Blue, Plane::Alpha};
/// Rows of planes start on this many bytes.
constexpr int kRowAlignment = 16;

} // namespace

MovieTextures::MovieTextures() = default;

MovieTextures::~MovieTextures()
{
    Release();
}

bool MovieTextures::Create(const Video::sFrameLayout& frameLayout, std::string& error)
{
    Release();
    layout = frameLayout;
    for (const Plane plane : kPlanes)
        if (layout.Has(plane) && !CreatePlane(plane, error))
        {
            Release();
            return false;
        }
    return true;
}

bool MovieTextures::CreatePlane(Plane plane, std::string& error)
{
    const int width = layout.Width(plane);
    const int height = layout.Height(plane);
    const int pitch = (width + kRowAlignment - 1) / kRowAlignment * kRowAlignment;
    pitches[int(plane)] = pitch;
    for (auto& buffer : planes)
    {
        void* block = Heap::Allocate(HeapId::Movies, std::size_t(pitch) * height, kRowAlignment, MemoryTag::General,
                                     "movie plane");
        buffer[int(plane)].reset(static_cast<std::uint8_t*>(block));
        if (!block)
        {
            error = "The movie heap has no room for its frames";
            return false;
        }
    }
    textures[int(plane)] = FGraphics::CreateBlankTexture(PixelFormat::A8, width, height);
    if (!FGraphics::IsInitialized() || !FGraphics::UploadSubImage(*textures[int(plane)], {0, 0, 0, 0}, {}, width))
    {
        error = "The GPU refused a texture for its frames";
        return false;
    }
    return true;
}

void MovieTextures::Release()
{
    textures = {};
    for (auto& buffer : planes)
        for (Heap::Ptr<std::uint8_t>& plane : buffer)
            plane.reset();
}

std::array<Video::FrameBuffer, Video::kFrameBufferCount> MovieTextures::GetFrameBuffers() const
{
    std::array<Video::FrameBuffer, Video::kFrameBufferCount> buffers{};
    for (int buffer = 0; buffer < Video::kFrameBufferCount; ++buffer)
        for (const Plane plane : kPlanes)
            buffers[buffer][int(plane)] = {planes[buffer][int(plane)].get(), pitches[int(plane)]};
    return buffers;
}

bool MovieTextures::Upload(int buffer, std::span<const Gpu::sRect> rectangles)
{
    bool uploaded = true;
    for (const Plane plane : kPlanes)
    {
        if (!textures[int(plane)])
            continue;
        const int pitch = pitches[int(plane)];
        const std::span<const std::uint8_t> pixels(planes[buffer][int(plane)].get(),
                                                   std::size_t(pitch) * layout.Height(plane));
        for (const Gpu::sRect& rectangle : rectangles)
        {
            const Gpu::sRect part = ToPlane(plane, rectangle);
            const std::size_t start = std::size_t(part.top) * pitch + std::size_t(part.left);
            uploaded &= FGraphics::UploadSubImage(*textures[int(plane)], part, pixels.subspan(start), pitch);
        }
    }
    return uploaded;
}

/// The colour planes are half the size each way; their rectangle covers every pixel that the luma one touches.
Gpu::sRect MovieTextures::ToPlane(Plane plane, const Gpu::sRect& rectangle) const
{
    if (plane == Plane::Luma || plane == Plane::Alpha)
        return rectangle;
    const int left = rectangle.left / 2;
    const int top = rectangle.top / 2;
    const int right = std::min((rectangle.left + rectangle.width + 1) / 2, layout.chromaWidth);
    const int bottom = std::min((rectangle.top + rectangle.height + 1) / 2, layout.chromaHeight);
    return {left, top, right - left, bottom - top};
}

} // namespace UI
