#include "screens/campaign/TextureMap.h"

#include "resources/TextureManager.h"

namespace UI
{

TextureMap::~TextureMap()
{
    ReleaseTextureMap(*this);
}

const Rendering::VirtualTexture* TextureMap::Find(cHashedString name) const
{
    const auto found = textures.find(name);
    return found != textures.end() ? found->second : nullptr;
}

const Rendering::VirtualTexture* GetOrLoadTexture(std::string_view name, TextureMap& map)
{
    const cHashedString hash(name);
    if (const auto found = map.textures.find(hash); found != map.textures.end())
        return found->second;
    if (name.empty() || !Rendering::TextureManager::Exists())
        return nullptr;
    Rendering::VirtualTexture* texture = Rendering::TextureManager::Instance().Load(name, hash);
    if (texture)
        map.textures.emplace(hash, texture);
    return texture;
}

void ReleaseTextureMap(TextureMap& map)
{
    if (Rendering::TextureManager::Exists())
        for (const auto& [hash, texture] : map.textures)
            Rendering::TextureManager::Instance().Release(hash);
    map.textures.clear();
}

} // namespace UI
