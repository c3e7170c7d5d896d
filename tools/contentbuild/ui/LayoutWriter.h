#pragma once

#include "contentbuild/ui/LayoutFormat.h"
#include "rendering/text/TextRenderer.h"
#include "util/Colour.h"
#include "util/Vect2.h"

#include <string>
#include <string_view>

class BinaryWriter;

// The records that more than one kind of widget writes, in the layout's byte order. They take names already checked
// against the format's limits.
namespace ContentBuild::Layout
{

/// The colour of a text style that gives none.
inline constexpr Colour32 kOpaqueBlack{0, 0, 0, 255};

/// The fields that every kind of widget begins with.
struct sWidgetHeader
{
    std::string name;
    Vect2 position;        ///< Of the centre, from the parent's, in screen units (y up).
    Vect2 size;            ///< In screen units.
    float rotation = 0.0f; ///< Radians.
    Vect2 scale = {1.0f, 1.0f};
    bool visible = true;
};

struct sTextStyle
{
    HorizontalAlignment horizontal = HorizontalAlignment::Left;
    VerticalAlignment vertical = VerticalAlignment::Top;
    bool wrapWords = false;
    Colour32 colour = kOpaqueBlack;
    std::string font;
    float fontSize = 24.0f;
    float lineSpacing = 1.0f; ///< A multiple of the font size.
    float leftInset = 0.0f;   ///< These two are lost at versions before `UI::TextStyle::kFirstVersionWithInsets`.
    float rightInset = 0.0f;
};

/// Red in the lowest byte.
void WritePackedColour(BinaryWriter& out, Colour32 colour);
void WriteHeader(BinaryWriter& out, const sWidgetHeader& header);
void WriteTextStyle(BinaryWriter& out, const sTextStyle& style, std::uint32_t version);

/// A movie player's header and fields, without the type that a layout's record begins with: how a cinematic holds
/// the widget it shows its movie in.
void WriteMoviePlayer(BinaryWriter& out, const sWidgetHeader& header, std::string_view movie,
                      const sTextStyle& subtitles, std::uint32_t version);

} // namespace ContentBuild::Layout
