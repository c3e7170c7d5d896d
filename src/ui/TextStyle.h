#pragma once

#include "rendering/text/TextRenderer.h"
#include "util/Colour.h"
#include "util/HashedString.h"

#include <cstdint>

class BinaryReader;

namespace UI
{

/// How a widget lays out its text. It holds a reference to its font while it lives.
struct TextStyle
{
    TextStyle() = default;
    TextStyle(const TextStyle&) = delete;
    TextStyle& operator=(const TextStyle&) = delete;
    ~TextStyle() { ReleaseFont(); }

    /// The first layout version that stores the insets.
    static constexpr std::uint32_t kFirstVersionWithInsets = 4;

    /// Reads the style and loads its font.
    bool Read(BinaryReader& reader, std::uint32_t version);
    void ReleaseFont();

    HorizontalAlignment hAlign = HorizontalAlignment::Left;
    VerticalAlignment vAlign = VerticalAlignment::Top;
    WrapMode wrap = WrapMode::None;
    Colour32 colour{0, 0, 0, 255};
    cHashedString font; ///< None when the file names no font.
    float fontSize = 0.0f;
    float lineSpacing = 0.0f; ///< Line height as a multiple of the font size.
    float leftInset = 0.0f;
    float rightInset = 0.0f;

private:
    bool holdsFont = false;
};

} // namespace UI
