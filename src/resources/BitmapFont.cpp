#include "resources/BitmapFont.h"

#include "resources/TextureManager.h"
#include "util/FileSystem.h"
#include "util/Log.h"
#include "util/StringUtil.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <optional>
#include <pugixml.hpp>
#include <utility>

namespace
{

// Names in the file match without regard to case; the ones given here are lower case.

std::vector<pugi::xml_node> FindChildren(const pugi::xml_node& parent, std::string_view name)
{
    std::vector<pugi::xml_node> children;
    for (const pugi::xml_node& child : parent.children())
        if (child.type() == pugi::node_element && Util::ToLowerCopy(child.name()) == name)
            children.push_back(child);
    return children;
}

/// A null node when there is none, as when the parent is null.
pugi::xml_node FindChild(const pugi::xml_node& parent, std::string_view name)
{
    const auto children = FindChildren(parent, name);
    return children.empty() ? pugi::xml_node() : children.front();
}

const char* FindAttribute(const pugi::xml_node& element, std::string_view name)
{
    for (const pugi::xml_attribute& attribute : element.attributes())
        if (Util::ToLowerCopy(attribute.name()) == name)
            return attribute.value();
    return nullptr;
}

float ReadFloat(const pugi::xml_node& element, std::string_view name, float fallback = 0.0f)
{
    const char* text = FindAttribute(element, name);
    char* end = nullptr;
    const float value = text ? std::strtof(text, &end) : 0.0f;
    return end != text && std::isfinite(value) ? value : fallback;
}

std::optional<long> ReadInteger(const pugi::xml_node& element, std::string_view name)
{
    const char* text = FindAttribute(element, name);
    char* end = nullptr;
    const long value = text ? std::strtol(text, &end, 10) : 0;
    return end != text ? std::optional(value) : std::nullopt;
}

std::pair<std::uint32_t, std::uint32_t> KeyOf(const BitmapFont::KerningPair& pair)
{
    return {pair.first, pair.second};
}

/// A later entry replaces an earlier one of its key.
template <class T>
void InsertSorted(std::vector<T>& list, const T& entry, auto key)
{
    const auto place = std::ranges::lower_bound(list, std::invoke(key, entry), {}, key);
    if (place != list.end() && std::invoke(key, *place) == std::invoke(key, entry))
        *place = entry;
    else
        list.insert(place, entry);
}

std::nullptr_t Reject(const std::string& path, const char* reason)
{
    LogError(LogChannel::Load, "Font '%s' %s", path.c_str(), reason);
    return nullptr;
}

} // namespace

BitmapFont::~BitmapFont()
{
    ReleasePage();
}

std::unique_ptr<BitmapFont> BitmapFont::ReadFnt(const std::string& name, const std::string& path)
{
    pugi::xml_document document;
    // A damaged file has been logged with its reason.
    if (!Util::LoadXMLFile(path, document))
        return nullptr;

    const pugi::xml_node root = FindChild(document, "font");
    const pugi::xml_node common = FindChild(root, "common");
    const pugi::xml_node pages = FindChild(root, "pages");
    const pugi::xml_node chars = FindChild(root, "chars");
    if (!common || !pages || !chars)
        return Reject(path, "lacks one of the elements font, common, pages and chars");

    auto font = std::make_unique<BitmapFont>();
    font->name = name;
    if (!font->ReadMetrics(common, FindChild(root, "info")))
        return Reject(path, "has no line height or page size");

    font->ReadPages(pages);
    font->ReadGlyphs(chars);
    if (const pugi::xml_node list = FindChild(root, "kernings"))
        font->ReadKernings(list);
    return font;
}

bool BitmapFont::ReadMetrics(const pugi::xml_node& common, const pugi::xml_node& info)
{
    lineHeight = std::uint16_t(ReadInteger(common, "lineheight").value_or(0));
    base = std::uint16_t(ReadInteger(common, "base").value_or(0));
    pageSize = {ReadFloat(common, "scalew"), ReadFloat(common, "scaleh")};
    outline = info ? ReadFloat(info, "outline") : 0.0f;
    charWrap = info && ReadInteger(info, "charwrap");
    return lineHeight != 0 && pageSize.x != 0.0f && pageSize.y != 0.0f;
}

/// A font has one page: the last that it names.
void BitmapFont::ReadPages(const pugi::xml_node& pages)
{
    for (const pugi::xml_node& element : FindChildren(pages, "page"))
    {
        const char* file = FindAttribute(element, "file");
        if (!file)
            continue;

        const std::string path = Util::MakePath("fonts", Util::RemoveExtension(file), "tex");
        Rendering::VirtualTexture* loaded = Rendering::TextureManager::Instance().Load(path);
        ReleasePage();
        page = loaded;
        pageId = cHashedString(path);
    }
}

void BitmapFont::ReadGlyphs(const pugi::xml_node& chars)
{
    float advance = 0.0f; // Carries over to a glyph that has none.
    for (const pugi::xml_node& element : FindChildren(chars, "char"))
    {
        const auto pair = [&](const char* x, const char* y) {
            return Vect2{ReadFloat(element, x), ReadFloat(element, y)};
        };
        advance = ReadFloat(element, "xadvance", advance);
        if (const std::optional<long> code = ReadInteger(element, "id"))
            InsertSorted(
                glyphs,
                {std::uint16_t(*code), pair("x", "y"), pair("width", "height"), pair("xoffset", "yoffset"), advance},
                &Glyph::code);
    }
}

void BitmapFont::ReadKernings(const pugi::xml_node& list)
{
    KerningPair pair; // Each of its values carries over.
    for (const pugi::xml_node& element : FindChildren(list, "kerning"))
    {
        pair.first = std::uint16_t(ReadInteger(element, "first").value_or(pair.first));
        pair.second = std::uint16_t(ReadInteger(element, "second").value_or(pair.second));
        if (const std::optional<long> amount = ReadInteger(element, "amount"))
            pair.amount = float(*amount);
        InsertSorted(kernings, pair, KeyOf);
    }
}

void BitmapFont::ReleasePage()
{
    if (std::exchange(page, nullptr))
        Rendering::TextureManager::Instance().Release(pageId);
}

const BitmapFont::Glyph* BitmapFont::FindGlyph(std::uint32_t code) const
{
    const auto found = std::ranges::lower_bound(glyphs, code, {}, &Glyph::code);
    return found != glyphs.end() && found->code == code ? &*found : nullptr;
}

float BitmapFont::FindKerning(std::uint32_t first, std::uint32_t second) const
{
    const std::pair key{first, second};
    const auto found = std::ranges::lower_bound(kernings, key, {}, KeyOf);
    return found != kernings.end() && KeyOf(*found) == key ? found->amount : 0.0f;
}
