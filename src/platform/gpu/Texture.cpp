#include "platform/gpu/Texture.h"

#include "platform/gpu/Pipeline.h"

#include <algorithm>
#include <array>
#include <epoxy/gl.h>

namespace Gpu
{
namespace
{

struct sFormatInfo
{
    GLenum stored;
    GLenum channels = GL_NONE; ///< None for a compressed format.
    GLenum type = GL_UNSIGNED_BYTE;
    std::array<GLint, 4> swizzle{GL_RED, GL_GREEN, GL_BLUE, GL_ALPHA};
    int pixelBytes = 0; ///< 0 for a compressed format.
};

constexpr std::array<GLint, 4> kRgba{GL_RED, GL_GREEN, GL_BLUE, GL_ALPHA};

const sFormatInfo& Describe(Format format)
{
    static constexpr sFormatInfo kFormats[] = {
        {GL_COMPRESSED_RGBA_S3TC_DXT1_EXT},
        {GL_COMPRESSED_RGBA_S3TC_DXT3_EXT},
        {GL_COMPRESSED_RGBA_S3TC_DXT5_EXT},
        {GL_RGB8, GL_BGRA, GL_UNSIGNED_BYTE, kRgba, 4},
        {GL_RGBA8, GL_BGRA, GL_UNSIGNED_BYTE, kRgba, 4},
        {GL_RGB8, GL_BGR, GL_UNSIGNED_BYTE, kRgba, 3},
        {GL_R16, GL_RED, GL_UNSIGNED_SHORT, {GL_RED, GL_RED, GL_RED, GL_ONE}, 2},
        {GL_R8, GL_RED, GL_UNSIGNED_BYTE, {GL_ZERO, GL_ZERO, GL_ZERO, GL_RED}, 1},
        {GL_DEPTH_COMPONENT24, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, kRgba, 4},
    };
    return kFormats[int(format)];
}

} // namespace

Texture::Texture(Format format, int width, int height) : format(format), width(width), height(height)
{
    glGenTextures(1, &name);
    BindForEditing();
    glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, Describe(format).swizzle.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
}

Texture::~Texture()
{
    if (IsAlive())
        glDeleteTextures(1, &name);
}

std::unique_ptr<Texture> Texture::Create(Format format, int width, int height)
{
    if (std::min(width, height) < 1 || std::max(width, height) > GetLargestTextureSide())
        return nullptr;
    return std::unique_ptr<Texture>(new Texture(format, width, height));
}

std::unique_ptr<Texture> Texture::CreateTarget(Format format, int width, int height)
{
    std::unique_ptr<Texture> texture = Create(format, width, height);
    if (texture)
        texture->SetLevel(0, {});
    return glGetError() == GL_OUT_OF_MEMORY ? nullptr : std::move(texture);
}

void Texture::SetLevel(int level, std::span<const std::uint8_t> pixels)
{
    const sFormatInfo& info = Describe(format);
    const int levelWidth = std::max(width >> level, 1);
    const int levelHeight = std::max(height >> level, 1);
    BindForEditing();
    if (info.channels == GL_NONE)
        glCompressedTexImage2D(GL_TEXTURE_2D, level, info.stored, levelWidth, levelHeight, 0, GLsizei(pixels.size()),
                               pixels.data());
    else
        glTexImage2D(GL_TEXTURE_2D, level, info.stored, levelWidth, levelHeight, 0, info.channels, info.type,
                     pixels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, level);
}

void Texture::SetSubImage(const sRect& rect, std::span<const std::uint8_t> pixels, int pitch)
{
    const sFormatInfo& info = Describe(format);
    if (info.pixelBytes == 0 || rect.width <= 0 || rect.height <= 0 || pitch % info.pixelBytes != 0)
        return;
    const std::size_t needed = std::size_t(rect.height - 1) * pitch + std::size_t(rect.width) * info.pixelBytes;
    if (pixels.size() < needed)
        return;
    BindForEditing();
    glPixelStorei(GL_UNPACK_ROW_LENGTH, pitch / info.pixelBytes);
    glTexSubImage2D(GL_TEXTURE_2D, 0, rect.left, rect.top, rect.width, rect.height, info.channels, info.type,
                    pixels.data());
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}

std::vector<Colour32> Texture::ReadPixels() const
{
    std::vector<Colour32> pixels(std::size_t(width) * height);
    BindForEditing();
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

/// On a unit past those that draws use, so that their bindings stay.
void Texture::BindForEditing() const
{
    BindTexture(kUnitCount, this);
}

} // namespace Gpu
