#pragma once

#include "util/Colour.h"
#include "util/HashedString.h"

#include <map>
#include <string_view>

class BinaryReader;

namespace Rendering
{
struct VirtualTexture;
}

namespace UI
{

/// Textures of a widget chosen by name (a state, an image), each with the colour to draw it in. The texture
/// manager holds one reference for each entry.
class WidgetTextureMap
{
public:
    struct sEntry
    {
        Rendering::VirtualTexture* texture = nullptr;
        cHashedString path; ///< Of the texture; none when it holds none.
        Colour32 colour{255, 255, 255, 255};
    };

    WidgetTextureMap() = default;
    WidgetTextureMap(const WidgetTextureMap&) = delete;
    WidgetTextureMap& operator=(const WidgetTextureMap&) = delete;
    ~WidgetTextureMap() { Clear(); }

    bool Load(BinaryReader& reader);
    /// Loads "textures/ui/<name>" for the key. The same texture again keeps the entry as it is, colour included.
    void Set(cHashedString key, Colour32 colour, std::string_view name);
    const sEntry* Find(cHashedString key) const;
    /// Releases every texture.
    void Clear();

    bool IsEmpty() const { return entries.empty(); }
    std::size_t Size() const { return entries.size(); }

private:
    std::map<cHashedString, sEntry> entries;
};

} // namespace UI
