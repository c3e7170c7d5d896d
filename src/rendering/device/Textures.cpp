#include "rendering/device/Textures.h"

#include "platform/gpu/Pipeline.h"
#include "rendering/device/Device.h"
#include "resources/DxtDecoder.h"
#include "resources/TextureBankManager.h"
#include "resources/TextureManager.h"
#include "util/BinaryReader.h"
#include "util/FileSystem.h"
#include "util/Log.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace FGraphics
{
namespace
{

constexpr Vect2 kWhiteTextureSize{64.0f, 64.0f};

/// Also stands for an upload that failed, so that it is not tried again at every draw.
class UploadedTexture final : public DeviceTexture
{
public:
    UploadedTexture(const HWTexture& owner, std::unique_ptr<Gpu::Texture> texture)
        : texture(std::move(texture)), owner(&owner)
    {
    }

    ~UploadedTexture() override
    {
        for (int stage = 0; IsInitialized() && stage < kTextureStageCount; ++stage)
            if (GetTextureStage(stage) == owner)
                SetTextureStage(nullptr, stage);
    }

    const std::unique_ptr<Gpu::Texture> texture;

private:
    const HWTexture* owner;
};

Gpu::Format ToGpuFormat(PixelFormat format)
{
    using enum Gpu::Format;
    constexpr Gpu::Format kFormats[] = {Dxt1, Dxt3, Dxt5, Bgrx8, Bgra8, Bgr8, Grey16, Alpha8};
    return kFormats[std::size_t(format)];
}

std::uint32_t RowBytes(PixelFormat format, const sTextureLevel& level)
{
    return ElementsAlong(format, level.width) * BytesPerElement(format);
}

std::size_t PackedSize(PixelFormat format, const sTextureLevel& level)
{
    return std::size_t(RowBytes(format, level)) * ElementsAlong(format, level.height);
}

/// Takes the level's pixels, without any padding between their rows.
std::vector<std::uint8_t> TakePackedPixels(PixelFormat format, sTextureLevel& level)
{
    std::vector<std::uint8_t> pixels = std::move(level.pixels);
    const std::size_t rowBytes = RowBytes(format, level);
    if (level.pitch > rowBytes && !pixels.empty())
        for (std::size_t row = 1; row < ElementsAlong(format, level.height); ++row)
            std::memmove(&pixels[row * rowBytes], &pixels[row * level.pitch], rowBytes);
    pixels.resize(PackedSize(format, level));
    return pixels;
}

/// The GPU can use the levels only as far as each is half the one before.
std::size_t CountUsableLevels(const std::vector<sTextureLevel>& levels)
{
    const unsigned width = levels.front().width;
    const unsigned height = levels.front().height;
    const std::size_t limit = std::min<std::size_t>(levels.size(), std::bit_width(std::max(width, height)));
    std::size_t count = 1;
    while (count < limit && levels[count].width == std::max(width >> count, 1u) &&
           levels[count].height == std::max(height >> count, 1u))
        ++count;
    return count;
}

/// A software renderer would decode a block anew for every texel that it samples.
bool IsDecodedAtUpload(PixelFormat format)
{
    return IsBlockCompressed(format) && Device().output.context->IsSoftware();
}

void SetLevel(Gpu::Texture& texture, const HWTexture& source, std::size_t index, std::span<const std::uint8_t> pixels)
{
    const sTextureLevel& level = source.levels[index];
    if (IsDecodedAtUpload(source.format))
        texture.SetLevel(int(index), DecodeDxt(source.format, pixels, level.width, level.height));
    else
        texture.SetLevel(int(index), pixels);
}

std::unique_ptr<Gpu::Texture> Upload(HWTexture& source)
{
    const sTextureLevel& top = source.levels.front();
    const PixelFormat stored = IsDecodedAtUpload(source.format) ? PixelFormat::A8R8G8B8 : source.format;
    auto texture = IsKnown(stored) ? Gpu::Texture::Create(ToGpuFormat(stored), top.width, top.height) : nullptr;
    if (!texture)
    {
        LogInfo(LogChannel::Game, "CreateTexture FAILED: '%s', w %u, h %u, nmips %zu, pixfmt %u", source.name.c_str(),
                top.width, top.height, source.levels.size(), unsigned(source.format));
        return nullptr;
    }

    for (std::size_t i = 0, count = CountUsableLevels(source.levels); i < count; ++i)
        SetLevel(*texture, source, i, TakePackedPixels(source.format, source.levels[i]));
    return texture;
}

} // namespace

Gpu::Texture* GetGpuTexture(HWTexture* texture)
{
    if (!texture)
        return nullptr;
    if (!texture->device)
        texture->device = std::make_unique<UploadedTexture>(*texture, Upload(*texture));
    return static_cast<UploadedTexture&>(*texture->device).texture.get();
}

std::unique_ptr<HWTexture> CreateBlankTexture(PixelFormat format, int width, int height)
{
    auto texture = std::make_unique<HWTexture>();
    texture->format = format;
    texture->levels.push_back({std::uint16_t(width), std::uint16_t(height)});
    texture->levels.front().pitch = RowBytes(format, texture->levels.front());
    return texture;
}

bool UploadPixels(HWTexture& texture, std::span<const std::uint8_t> pixels)
{
    const std::size_t size = PackedSize(texture.format, texture.levels.front());
    Gpu::Texture* uploaded = pixels.size() >= size ? GetGpuTexture(&texture) : nullptr;
    if (!uploaded)
        return false;
    FlushBatch();
    SetLevel(*uploaded, texture, 0, pixels.first(size));
    return true;
}

bool UploadSubImage(HWTexture& texture, const Gpu::sRect& rect, std::span<const std::uint8_t> pixels, int pitch)
{
    Gpu::Texture* uploaded = IsBlockCompressed(texture.format) ? nullptr : GetGpuTexture(&texture);
    if (!uploaded)
        return false;
    FlushBatch();
    uploaded->SetSubImage(rect, pixels, pitch);
    return true;
}

std::unique_ptr<HWTexture> CreateRenderTexture(int width, int height)
{
    std::unique_ptr<Gpu::Texture> target = Gpu::Texture::CreateTarget(Gpu::Format::Bgra8, width, height);
    if (!target)
    {
        // The driver refuses a target of a size that it takes only for want of memory.
        if (std::min(width, height) >= 1 && std::max(width, height) <= Gpu::GetLargestTextureSide())
            LogError(LogChannel::Crash, "Unable to create texture. Not enough memory.");
        else
            LogError(LogChannel::Crash, "Unable to create texture %ux%u", width, height);
        return nullptr;
    }

    std::unique_ptr<HWTexture> texture = CreateBlankTexture(PixelFormat::A8R8G8B8, width, height);
    texture->device = std::make_unique<UploadedTexture>(*texture, std::move(target));
    return texture;
}

void LoadBuiltInTexture()
{
    const Util::FileData file = Util::LoadFile(Rendering::kDefaultTexturePath);
    BinaryReader reader(file.Bytes());
    std::unique_ptr<HWTexture>& texture = Device().builtInTexture;
    texture = HWTexture::CreateFromMemory(Util::GetFileName(Rendering::kDefaultTexturePath), reader);
    if (!texture)
        LogError(LogChannel::Load, "Failed to load texture \"%s\": %s", Rendering::kDefaultTexturePath,
                 reader.FailureReason());
}

HWTexture* GetBuiltInTexture()
{
    return Device().builtInTexture.get();
}

void SetBatchTexture(HWTexture* texture, Vect2 uvOffset, Vect2 uvScale, Vect2 pixelSize)
{
    SetTextureStage(texture, 0);
    sBatch& batch = Device().batch;
    batch.uvOffset = uvOffset;
    batch.uvScale = uvScale;
    batch.textureSize = pixelSize;
}

void SetWhiteTexture()
{
    SetBatchTexture(GetBuiltInTexture(), {}, {1.0f, 1.0f}, kWhiteTextureSize);
}

void BindTexture(const Rendering::VirtualTexture& texture, Vect2 uvOffset, Vect2 uvScale)
{
    if (!texture.texture)
        return SetWhiteTexture();
    SetBatchTexture(texture.texture.get(), uvOffset, uvScale, texture.size.MultiplyComponents(uvScale));
}

void BindImage(const Rendering::SubTexture& image)
{
    BindTexture(*image.texture, image.uvOffset, image.uvScale);
}

bool BindImage(cHashedString bankName, cHashedString image)
{
    const Rendering::SubTexture* found = Rendering::TextureBankManager::Instance().FindSubTexture(bankName, image);
    if (found)
        BindImage(*found);
    return found != nullptr;
}

Vect2 MapBatchUV(Vect2 uv)
{
    const sBatch& batch = Device().batch;
    return uv.MultiplyComponents(batch.uvScale) + batch.uvOffset;
}

} // namespace FGraphics
