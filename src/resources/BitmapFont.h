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

    /// Null when the file is missing or unsound.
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
    bool charWrap = false; ///< For scripts that have no spaces between words.
    Rendering::VirtualTexture* page = nullptr;
    std::unique_ptr<BitmapFont> next; ///< The next smaller variant.

private:
    /// `info` may be a null node.
    bool ReadMetrics(const pugi::xml_node& common, const pugi::xml_node& info);
    void ReadPages(const pugi::xml_node& pages);
    void ReadGlyphs(const pugi::xml_node& chars);
    void ReadKernings(const pugi::xml_node& list);
    void ReleasePage();

    cHashedString pageId;
    std::vector<Glyph> glyphs;         ///< Sorted by code.
    std::vector<KerningPair> kernings; ///< Sorted by first, then second.
};
