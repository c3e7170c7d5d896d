#pragma once

#include "resources/TextureBank.h"
#include "util/ResourceManager.h"
#include "util/Singleton.h"

#include <map>
#include <memory>

namespace Rendering
{

/// The bank of the images that the engine itself draws with.
inline constexpr cHashedString kGlobalBank{0xF94811F0};

/// Loads banks by path and finds their images. The texture manager must outlive it.
class TextureBankManager : public cResourceManager<TextureBank>, public cSingleton<TextureBankManager>
{
public:
    const char* GetTypeName() const override { return "TextureBank"; }

    /// Reads a bank that lies inside another file. On null, the reader holds the reason.
    static std::unique_ptr<TextureBank> LoadFromReader(BinaryReader& reader, std::string_view folder = {});

    /// By the name inside the bank's file; of several banks with one name, the earliest loaded answers.
    const SubTexture* FindSubTexture(cHashedString bankName, cHashedString image) const;

    /// By the id under which the bank was loaded.
    const SubTexture* FindSubTextureById(cHashedString bankId, cHashedString image) const;

private:
    std::unique_ptr<TextureBank> LoadResource(const std::string& name, std::string& path, EmptyLoadContext&) override;
    void OnLoaded(TextureBank* bank) override;
    bool CanUnload(TextureBank* bank) override;

    std::multimap<cHashedString, const TextureBank*> banksByName;
};

} // namespace Rendering
