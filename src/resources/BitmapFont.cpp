#include "resources/BitmapFont.h"

#include "resources/TextureManager.h"
#include "util/FileSystem.h"
#include "util/Log.h"
#include "util/StringUtil.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <pugixml.hpp>
#include <utility>

/// Reads the numbers of a font's attributes, and keeps the first one that is out of its field's range, which refuses
/// the file.
class BitmapFont::cFieldReader
{
public:
    /// `fallback` when the attribute is absent or does not begin with a number.
    float Float(const pugi::xml_node& element, std::string_view name, float fallback = 0.0f);
    /// None when the attribute is absent or does not begin with a number.
    std::optional<std::int32_t> Integer(const pugi::xml_node& element, std::string_view name, std::int32_t lowest,
                                        std::int32_t highest);
    std::optional<std::uint16_t> Code(const pugi::xml_node& element, std::string_view name);

    /// Empty while every value fitted.
    std::string fault;

private:
    void Refuse(const pugi::xml_node& element, std::string_view name, const char* text, const std::string& range);
};

namespace
{

constexpr std::int32_t kLargestCode = std::numeric_limits<std::uint16_t>::max();
constexpr std::int32_t kLeastInteger = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kGreatestInteger = std::numeric_limits<std::int32_t>::max();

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

std::pair<std::uint32_t, std::uint32_t> KeyOf(const BitmapFont::KerningPair& pair)
{
    return {pair.first, pair.second};
}

/// Sorts a list read in the file's order by its key, where a later entry replaces an earlier one of its key.
template <class T, class Key>
void SortKeepingTheLast(std::vector<T>& list, Key key)
{
    std::ranges::reverse(list);
    std::ranges::stable_sort(list, {}, key);
    const auto repeated = std::ranges::unique(list, {}, key);
    list.erase(repeated.begin(), repeated.end());
}

std::nullptr_t Reject(const std::string& path, const std::string& reason)
{
    LogError(LogChannel::Load, "Font '%s' %s", path.c_str(), reason.c_str());
    return nullptr;
}

} // namespace

float BitmapFont::cFieldReader::Float(const pugi::xml_node& element, std::string_view name, float fallback)
{
    const char* text = FindAttribute(element, name);
    char* end = nullptr;
    // Read at double precision and then narrowed, as the format has it: a text close to halfway between two floats may
    // round otherwise when read straight into a float.
    const double value = text ? std::strtod(text, &end) : 0.0;
    if (end == text)
        return fallback;
    if (std::abs(value) <= std::numeric_limits<float>::max())
        return static_cast<float>(value);
    Refuse(element, name, text, "a finite number of 32 bits");
    return fallback;
}

std::optional<std::int32_t> BitmapFont::cFieldReader::Integer(const pugi::xml_node& element, std::string_view name,
                                                              std::int32_t lowest, std::int32_t highest)
{
    const char* text = FindAttribute(element, name);
    const Util::sIntegerText read = Util::ReadInteger(text, lowest, highest);
    if (!read.found)
        return std::nullopt;
    if (read.fits)
        return read.value;
    Refuse(element, name, text, "from " + std::to_string(lowest) + " to " + std::to_string(highest));
    return std::nullopt;
}

std::optional<std::uint16_t> BitmapFont::cFieldReader::Code(const pugi::xml_node& element, std::string_view name)
{
    const std::optional<std::int32_t> value = Integer(element, name, 0, kLargestCode);
    return value ? std::optional(std::uint16_t(*value)) : std::nullopt;
}

void BitmapFont::cFieldReader::Refuse(const pugi::xml_node& element, std::string_view name, const char* text,
                                      const std::string& range)
{
    if (fault.empty())
        fault = "has " + Util::ToLowerCopy(element.name()) + " " + std::string(name) + "=\"" + text +
                "\", which is not " + range;
}

BitmapFont::~BitmapFont()
{
    ReleasePage();
}

std::unique_ptr<BitmapFont> BitmapFont::ReadFnt(const std::string& name, const std::string& path)
{
    pugi::xml_document document;
    // A damaged file has been logged with its reason.
    if (!Util::LoadXMLFile(path, document, kLargestFileBytes))
        return nullptr;

    const pugi::xml_node root = FindChild(document, "font");
    const pugi::xml_node common = FindChild(root, "common");
    const pugi::xml_node pages = FindChild(root, "pages");
    const pugi::xml_node chars = FindChild(root, "chars");
    if (!common || !pages || !chars)
        return Reject(path, "lacks one of the elements font, common, pages and chars");

    auto font = std::make_unique<BitmapFont>();
    font->name = name;
    cFieldReader fields;
    const bool measured = font->ReadMetrics(common, FindChild(root, "info"), fields);
    if (fields.fault.empty() && !measured)
        return Reject(path, "has no line height or page size");

    font->ReadGlyphs(chars, fields);
    if (const pugi::xml_node list = FindChild(root, "kernings"))
        font->ReadKernings(list, fields);
    if (!fields.fault.empty())
        return Reject(path, fields.fault);
    // Last, so that a refused font has loaded no page.
    font->ReadPages(pages);
    return font;
}

bool BitmapFont::ReadMetrics(const pugi::xml_node& common, const pugi::xml_node& info, cFieldReader& fields)
{
    lineHeight = fields.Code(common, "lineheight").value_or(0);
    base = fields.Code(common, "base").value_or(0);
    pageSize = {fields.Float(common, "scalew"), fields.Float(common, "scaleh")};
    outline = fields.Float(info, "outline");
    const std::optional<std::int32_t> wrap = fields.Integer(info, "charwrap", kLeastInteger, kGreatestInteger);
    charWrap = wrap.value_or(0) != 0;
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

void BitmapFont::ReadGlyphs(const pugi::xml_node& chars, cFieldReader& fields)
{
    const std::vector<pugi::xml_node> elements = FindChildren(chars, "char");
    glyphs.reserve(elements.size());
    float advance = 0.0f; // Carries over to a glyph that has none.
    for (const pugi::xml_node& element : elements)
    {
        const auto pair = [&](std::string_view x, std::string_view y) {
            return Vect2{fields.Float(element, x), fields.Float(element, y)};
        };
        advance = fields.Float(element, "xadvance", advance);
        if (const std::optional<std::uint16_t> code = fields.Code(element, "id"))
            glyphs.push_back({*code, pair("x", "y"), pair("width", "height"), pair("xoffset", "yoffset"), advance});
    }
    SortKeepingTheLast(glyphs, &Glyph::code);
}

void BitmapFont::ReadKernings(const pugi::xml_node& list, cFieldReader& fields)
{
    const std::vector<pugi::xml_node> elements = FindChildren(list, "kerning");
    kernings.reserve(elements.size());
    KerningPair pair; // Each of its values carries over.
    for (const pugi::xml_node& element : elements)
    {
        pair.first = fields.Code(element, "first").value_or(pair.first);
        pair.second = fields.Code(element, "second").value_or(pair.second);
        if (const std::optional<std::int32_t> amount =
                fields.Integer(element, "amount", kLeastInteger, kGreatestInteger))
            pair.amount = float(*amount);
        kernings.push_back(pair);
    }
    SortKeepingTheLast(kernings, KeyOf);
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
