#pragma once

#include "util/Colour.h"
#include "util/HashedString.h"
#include "util/Vect2.h"

#include <cfloat>
#include <cstdint>
#include <string_view>

namespace Input
{
class ControllerInterface;
}

enum class HorizontalAlignment : std::int32_t
{
    Left,
    Right,
    Centre,
};

enum class VerticalAlignment : std::int32_t
{
    Top,
    Bottom,
    Centre,
};

enum class WrapMode : std::int32_t
{
    None, ///< Glyphs beyond the box are dropped.
    Words,
    Characters,
};

/// How a text fills a box that hangs from its position. Lengths are units of the reference screen, with y up.
struct TextLayoutParams
{
    static constexpr int kAllPages = -1;

    HorizontalAlignment horizontal = HorizontalAlignment::Left;
    VerticalAlignment vertical = VerticalAlignment::Top;
    Colour32 colour{255, 255, 255, 255};
    Vect2 box{FLT_MAX, FLT_MAX};
    WrapMode wrap = WrapMode::None;
    int page = kAllPages;
    cHashedString font;
    const Input::ControllerInterface* glyphSource = nullptr; ///< Gives the glyphs of escapes such as "|A".
    float size = 0.0f;                                       ///< The height of a line.
    float lineSpacing = 1.0f;
    bool keepOnScreen = false;
    float selectionScale = 1.0f; ///< Multiplies the size when the font's variant is chosen.
};

class ITextRenderer
{
public:
    virtual ~ITextRenderer() = default;

    /// Brackets drawing. The matrices that it can push map (0, 0) to (1280, 720) onto the viewport.
    virtual void Begin(bool pushMatrices) = 0;
    virtual void End(bool popMatrices) = 0;

    virtual void DrawText(const TextLayoutParams& params, Vect2 position, std::wstring_view text) = 0;
    virtual Vect2 MeasureText(const TextLayoutParams& params, std::wstring_view text) = 0;

    /// Plain text at the font's own size, over a box; "|RRGGBBAA" changes the colour. Gives the vertices drawn.
    virtual int DrawString(cHashedString font, cHashedString glyphFont, Vect2 position, std::string_view text,
                           Colour32 textColour, Colour32 boxColour, bool keepOnScreen) = 0;
};

/// While there is no graphics device, this is one that does nothing.
ITextRenderer& GetTextRenderer();
