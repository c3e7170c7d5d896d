#include "ui/WidgetTextureMap.h"

#include "resources/TextureManager.h"
#include "ui/LayoutReading.h"
#include "ui/WidgetDefinitions.h"
#include "util/StringUtil.h"

namespace UI
{
namespace
{

void ReleaseTexture(cHashedString path)
{
    if (path && Rendering::TextureManager::Exists())
        Rendering::TextureManager::Instance().Release(path);
}

} // namespace

bool WidgetTextureMap::Load(BinaryReader& reader)
{
    constexpr std::size_t kSmallestEntry = 1 + 1 + sizeof(std::uint32_t);
    const std::uint32_t count = reader.ReadCount(kSmallestEntry);
    for (std::uint32_t i = 0; i < count; ++i)
    {
        std::string key;
        std::string texture;
        ReadLimitedString(reader, kKeyNameLimit, key);
        ReadLimitedString(reader, kFileNameLimit, texture);
        const Colour32 colour = ReadPackedColour(reader);
        if (!reader.Ok())
            return false;
        Set(cHashedString(key), colour, texture);
    }
    return reader.Ok();
}

void WidgetTextureMap::Set(cHashedString key, Colour32 colour, std::string_view name)
{
    if (name.empty())
        return;
    const std::string path = Util::Format("textures/ui/%.*s", static_cast<int>(name.size()), name.data());
    const cHashedString pathId(path);
    sEntry& entry = entries[key];
    if (entry.path == pathId)
        return;
    ReleaseTexture(entry.path);
    entry = {};
    if (Rendering::TextureManager::Exists())
        entry.texture = Rendering::TextureManager::Instance().Load(path, pathId);
    entry.path = entry.texture ? pathId : cHashedString();
    entry.colour = colour;
}

const WidgetTextureMap::sEntry* WidgetTextureMap::Find(cHashedString key) const
{
    const auto found = entries.find(key);
    return found != entries.end() ? &found->second : nullptr;
}

void WidgetTextureMap::Clear()
{
    for (const auto& [key, entry] : entries)
        ReleaseTexture(entry.path);
    entries.clear();
}

} // namespace UI
