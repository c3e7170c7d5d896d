#include "profile/CatalogueTextures.h"

#include "resources/TextureManager.h"
#include "util/Path.h"

#include <string>

namespace CatalogueTextures
{

cHashedString Request(std::string_view name)
{
    if (name.empty())
        return {};
    std::string path = "textures/ui/" + std::string(name);
    path.resize(std::min(path.size(), Util::kMaxPathLength));
    const cHashedString texture(path);
    if (Rendering::TextureManager::Exists())
        Rendering::TextureManager::Instance().Load(path, texture);
    return texture;
}

void Release(cHashedString texture)
{
    if (texture && Rendering::TextureManager::Exists())
        Rendering::TextureManager::Instance().Release(texture);
}

} // namespace CatalogueTextures
