#pragma once

#include "platform/gpu/Pipeline.h"
#include "resources/PixelFormat.h"
#include "util/HashedString.h"
#include "util/Vect2.h"

#include <cstdint>
#include <memory>
#include <span>

class HWTexture;

namespace Rendering
{
struct SubTexture;
struct VirtualTexture;
} // namespace Rendering

namespace FGraphics
{

/// Makes a texture that `UploadPixels` fills. It takes no room on the GPU until then.
std::unique_ptr<HWTexture> CreateBlankTexture(PixelFormat format, int width, int height);
/// Replaces the largest level. False when there are too few bytes or the GPU refuses the texture.
bool UploadPixels(HWTexture& texture, std::span<const std::uint8_t> pixels);

/// Replaces a rectangle of the largest level of an uncompressed texture, from rows `pitch` bytes apart; the rest is
/// kept. False when the GPU refuses the texture.
bool UploadSubImage(HWTexture& texture, const Gpu::sRect& rect, std::span<const std::uint8_t> pixels, int pitch);

/// Null, with a log line, when the GPU refuses it.
std::unique_ptr<HWTexture> CreateRenderTexture(int width, int height);

/// Opaque white. It stands in wherever there is no texture yet.
HWTexture* GetBuiltInTexture();

/// The batch texture is bound on stage 0. Batched vertices have their UVs mapped into its rectangle.
void SetBatchTexture(HWTexture* texture, Vect2 uvOffset, Vect2 uvScale, Vect2 pixelSize);
void SetWhiteTexture();
void BindTexture(const Rendering::VirtualTexture& texture, Vect2 uvOffset = {}, Vect2 uvScale = {1.0f, 1.0f});
void BindImage(const Rendering::SubTexture& image);
/// False, with the batch texture left as it was, when no loaded bank has the image.
bool BindImage(cHashedString bankName, cHashedString image);

Vect2 MapBatchUV(Vect2 uv);

} // namespace FGraphics
