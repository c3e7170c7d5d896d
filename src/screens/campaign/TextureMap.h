#pragma once

#include "util/HashedString.h"

#include <map>
#include <string_view>

namespace Rendering
{
struct VirtualTexture;
}

namespace UI
{

/// Pictures loaded by their whole resource name and kept under the name's hash, so that screens can draw them by
/// hash without loading. It holds one texture reference for each entry and releases them when it goes.
struct TextureMap
{
    TextureMap() = default;
    TextureMap(const TextureMap&) = delete;
    TextureMap& operator=(const TextureMap&) = delete;
    ~TextureMap();

    /// Null when the map has no picture of that hash.
    const Rendering::VirtualTexture* Find(cHashedString name) const;

    std::map<cHashedString, Rendering::VirtualTexture*> textures;
};

/// The picture of that name, loaded when the map has none of its hash yet. An empty name loads nothing, and a
/// picture that cannot be loaded is not kept; both give null.
const Rendering::VirtualTexture* GetOrLoadTexture(std::string_view name, TextureMap& map);
/// Releases every picture of the map and empties it.
void ReleaseTextureMap(TextureMap& map);

} // namespace UI
