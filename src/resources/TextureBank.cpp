#include "resources/TextureBank.h"

#include "resources/TextureManager.h"
#include "util/BinaryReader.h"
#include "util/Log.h"

#include <algorithm>

namespace Rendering
{

TextureBank::~TextureBank()
{
    for (const sTexture& held : textures)
        TextureManager::Instance().Release(held.name);
}

bool TextureBank::Read(BinaryReader& reader, std::string_view folder)
{
    if (const std::uint32_t version = reader.ReadU32(); version != kVersion && reader.Ok())
        LogError(LogChannel::Load, "Unsupported version %d. Supported versions are between %d and %d\n", int(version),
                 int(kVersion), int(kVersion));

    stringKind = reader.Read<StringKind>();
    ReadTextures(reader, folder);
    for (std::uint32_t left = reader.ReadCount(sizeof(std::uint32_t)); left > 0 && reader.Ok(); --left)
        ReadSection(reader);

    std::ranges::stable_sort(images, {}, &sImage::name);
    return reader.Ok();
}

const SubTexture* TextureBank::FindImage(cHashedString image) const
{
    const auto found = std::ranges::lower_bound(images, image, {}, &sImage::name);
    return found != images.end() && found->name == image ? &found->image : nullptr;
}

void TextureBank::ReadTextures(BinaryReader& reader, std::string_view folder)
{
    for (std::uint32_t left = reader.ReadCount(sizeof(Vect2)); left > 0; --left)
    {
        const cHashedString textureName(ReadText(reader));
        const std::string path = std::string(folder) + ReadText(reader);
        const Vect2 size = reader.ReadFiniteVect2();
        if (reader.Failed())
            return;

        // Banks share a texture by its name. One without a name is held under its path, as the manager would.
        const cHashedString id = textureName ? textureName : cHashedString(path);
        if (VirtualTexture* texture = TextureManager::Instance().Load(path, id))
        {
            textures.push_back({id, texture});
            if (texture->size != size) // The main thread may be reading a texture that is already shared.
                texture->size = size;
        }
    }
}

void TextureBank::ReadSection(BinaryReader& reader)
{
    const std::string bankName = ReadText(reader);
    name = cHashedString(bankName);
    for (std::uint32_t left = reader.ReadCount(2 * sizeof(Vect2)); left > 0 && reader.Ok(); --left)
        ReadImage(reader, bankName);
}

void TextureBank::ReadImage(BinaryReader& reader, const std::string& bankName)
{
    const cHashedString imageName(ReadText(reader));
    const std::string textureName = ReadText(reader);
    const Vect2 corner = reader.ReadFiniteVect2();
    const Vect2 extent = reader.ReadFiniteVect2();
    if (reader.Failed())
        return;

    const auto held = std::ranges::find(textures, cHashedString(textureName), &sTexture::name);
    if (held == textures.end())
    {
        LogError(LogChannel::Load, "Image %s not found in Bank %s", textureName.c_str(), bankName.c_str());
        reader.Fail("an image has no texture");
        return;
    }

    const Vect2 size = held->texture->size;
    const auto toUv = [size](Vect2 pixels) { return Vect2{pixels.x / size.x, pixels.y / size.y}; };
    if (size.x == 0.0f || size.y == 0.0f)
        reader.Fail("an image lies on a texture with a side of 0");
    else
        images.push_back({imageName, {held->texture, toUv(corner + Vect2{0.5f, 0.5f}), toUv(extent)}});
}

std::string TextureBank::ReadText(BinaryReader& reader) const
{
    switch (stringKind)
    {
    case StringKind::U32Length:
        return reader.ReadStringU32();
    case StringKind::VarintLength:
        return reader.ReadString();
    }
    return {};
}

} // namespace Rendering
