#pragma once

#include "util/HashedString.h"
#include "util/Vect2.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace pugi
{
class xml_node;
}

namespace Rendering
{
struct VirtualTexture;
}

/// One size of a font: a page of glyphs and their measurements, in pixels of that page.
class BitmapFont
{
public:
    struct Glyph
    {
        std::uint16_t code = 0;
        Vect2 position; ///< On the page, from its top left.
        Vect2 size;
        Vect2 offset; ///< From the pen, with y down.
        float advance = 0.0f;
    };

    struct KerningPair
    {
        std::uint16_t first = 0;
        std::uint16_t second = 0;
        float amount = 0.0f;
    };

    /// The largest file that a font may have: many times the largest that the game ships, with room for the kerning
    /// pairs of a large alphabet.
    static constexpr std::uint64_t kLargestFileBytes = std::uint64_t{8} << 20;

    /// Null when the file is missing or unsound: larger than `kLargestFileBytes`, not UTF-8 XML, lacking an element
    /// that it needs, or holding a number out of its field's range.
    static std::unique_ptr<BitmapFont> ReadFnt(const std::string& name, const std::string& path);

    BitmapFont() = default;
    BitmapFont(const BitmapFont&) = delete;
    BitmapFont& operator=(const BitmapFont&) = delete;
    ~BitmapFont();

    const Glyph* FindGlyph(std::uint32_t code) const;
    /// Zero for a pair that the font does not list.
    float FindKerning(std::uint32_t first, std::uint32_t second) const;

    std::string name;
    std::uint16_t lineHeight = 0;
    std::uint16_t base = 0;
    float outline = 0.0f;
    Vect2 pageSize;
    bool charWrap = false; ///< For scripts that have no spaces between words: a nonzero "charwrap".
    Rendering::VirtualTexture* page = nullptr;
    std::unique_ptr<BitmapFont> next; ///< The next smaller variant.

private:
    class cFieldReader;

    /// `info` may be a null node.
    bool ReadMetrics(const pugi::xml_node& common, const pugi::xml_node& info, cFieldReader& fields);
    void ReadPages(const pugi::xml_node& pages);
    void ReadGlyphs(const pugi::xml_node& chars, cFieldReader& fields);
    void ReadKernings(const pugi::xml_node& list, cFieldReader& fields);
    void ReleasePage();

    cHashedString pageId;
    std::vector<Glyph> glyphs;         ///< Sorted by code.
    std::vector<KerningPair> kernings; ///< Sorted by first, then second.
};
