#pragma once

#include "platform/gpu/Pipeline.h"
#include "platform/movie/Frames.h"
#include "util/Heap.h"

#include <array>
#include <memory>
#include <span>
#include <string>

class HWTexture;

namespace UI
{

/// A movie's two frame buffers of planes on heap 1, which its frames decode into, and one texture for each kind of
/// plane, which the frame taken last is copied into.
class MovieTextures
{
public:
    MovieTextures();
    MovieTextures(const MovieTextures&) = delete;
    MovieTextures& operator=(const MovieTextures&) = delete;
    ~MovieTextures();

    /// False, with the reason in `error` and nothing kept, when heap 1 or the GPU has no room.
    bool Create(const Video::sFrameLayout& layout, std::string& error);
    void Release();
    bool IsCreated() const { return textures[0] != nullptr; }

    std::array<Video::FrameBuffer, Video::kFrameBufferCount> GetFrameBuffers() const;
    /// Copies the rectangles, in luma pixels, of one frame buffer into the textures.
    bool Upload(int buffer, std::span<const Gpu::sRect> rectangles);
    /// Null for a plane that the movie lacks.
    HWTexture* GetTexture(Video::Plane plane) const { return textures[int(plane)].get(); }

private:
    bool CreatePlane(Video::Plane plane, std::string& error);
    Gpu::sRect ToPlane(Video::Plane plane, const Gpu::sRect& rectangle) const;

    Video::sFrameLayout layout;
    std::array<int, Video::kPlaneCount> pitches{};
    std::array<std::array<Heap::Ptr<std::uint8_t>, Video::kPlaneCount>, Video::kFrameBufferCount> planes;
    std::array<std::unique_ptr<HWTexture>, Video::kPlaneCount> textures;
};

} // namespace UI
