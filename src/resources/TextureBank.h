#pragma once

#include "resources/VirtualTexture.h"
#include "util/HashedString.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class BinaryReader;

namespace Rendering
{

/// Named rectangles of a few large textures. It holds a reference on each of them.
class TextureBank
{
public:
    static constexpr std::uint32_t kVersion = 1;

    /// How a file stores the length of its strings. With any other value they are all empty.
    enum class StringKind : std::uint32_t
    {
        U32Length = 1,
        VarintLength = 2,
    };

    TextureBank() = default;
    TextureBank(const TextureBank&) = delete;
    TextureBank& operator=(const TextureBank&) = delete;
    ~TextureBank();

    /// Texture files are relative to `folder`, which ends in its separator. On false, the reader holds the reason.
    bool Read(BinaryReader& reader, std::string_view folder);

    /// The name of the file's last section.
    cHashedString GetName() const { return name; }

    const SubTexture* FindImage(cHashedString image) const;

private:
    struct sTexture
    {
        cHashedString name;
        VirtualTexture* texture;
    };

    struct sImage
    {
        cHashedString name;
        SubTexture image;
    };

    void ReadTextures(BinaryReader& reader, std::string_view folder);
    void ReadSection(BinaryReader& reader);
    void ReadImage(BinaryReader& reader, const std::string& bankName);
    std::string ReadText(BinaryReader& reader) const;

    cHashedString name;
    StringKind stringKind = StringKind::VarintLength;
    std::vector<sTexture> textures; ///< Only those that loaded.
    std::vector<sImage> images;     ///< Sorted by name.
};

} // namespace Rendering
