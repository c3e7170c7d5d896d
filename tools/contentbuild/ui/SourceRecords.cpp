#include "contentbuild/ui/SourceRecords.h"

#include "util/BinaryWriter.h"
#include "util/HashedString.h"
#include "util/LocString.h"

#include <algorithm>
#include <limits>

namespace ContentBuild::Layout
{
namespace
{

constexpr std::uint8_t kMaxChannel = 255;

std::string ListOf(NameList names)
{
    std::string list;
    for (const std::string_view name : names)
        list.append(list.empty() ? "" : ", ").append(name);
    return list;
}

std::uint8_t Channel(const cSourceValue& channel)
{
    const double value = channel.Number();
    if (value < 0 || value > kMaxChannel || value != static_cast<std::uint8_t>(value))
        channel.Fail("is out of range; a channel is a whole number from 0 to 255");
    return static_cast<std::uint8_t>(value);
}

} // namespace

std::string WidgetName(const cSourceValue& name)
{
    const std::string text = name.ShortText(UI::kShortNameLimit, "");
    if (text.find('.') != std::string::npos)
        name.Fail("holds a '.', which no path can reach");
    return text;
}

std::string TextureName(const cSourceValue& texture)
{
    return texture.ShortText(UI::kFileNameLimit - kTextureFolder.size(), "");
}

std::uint32_t Unsigned(const cSourceValue& number, std::uint32_t fallback)
{
    if (number.IsNil())
        return fallback;
    const double value = number.Number();
    if (value < 0 || value > std::numeric_limits<std::uint32_t>::max() || value != static_cast<std::uint32_t>(value))
        number.Fail("is out of range; expected a whole number from 0");
    return static_cast<std::uint32_t>(value);
}

Colour32 PackedColour(const cSourceValue& colour, Colour32 fallback)
{
    if (colour.IsNil())
        return fallback;
    const std::size_t channels = colour.Items().size();
    if (!colour.Fields().empty() || channels < 3 || channels > 4)
        colour.Fail("expected a colour { r, g, b } or { r, g, b, a }");
    const std::uint8_t alpha = channels == 4 ? Channel(colour.At(3)) : kMaxChannel;
    return {Channel(colour.At(0)), Channel(colour.At(1)), Channel(colour.At(2)), alpha};
}

std::uint32_t NameHash(const cSourceValue& place, std::string_view name, NameList names)
{
    if (!names.empty() && std::ranges::find(names, name) == names.end())
        place.Fail("'" + std::string(name) + "' is unknown; expected one of " + ListOf(names));
    return cHashedString(name).value;
}

sWidgetHeader ReadHeader(const cSourceValue& widget)
{
    return {.name = WidgetName(widget["name"]),
            .position = widget["at"].Point({}),
            .size = widget["size"].Point({}),
            .rotation = widget["rotation"].Float(0.0f),
            .scale = widget["scale"].Point({1.0f, 1.0f}),
            .visible = widget["visible"].Bool(true)};
}

sTextStyle ReadTextStyle(const cSourceValue& style)
{
    style.AllowOnly({"align", "valign", "wrap", "colour", "font", "size", "line_spacing", "insets"});
    const sTextStyle defaults;
    const Vect2 insets = style["insets"].Point({defaults.leftInset, defaults.rightInset});
    return {.horizontal =
                HorizontalAlignment(style["align"].IsNil() ? 0 : style["align"].OneOf({"left", "right", "centre"})),
            .vertical =
                VerticalAlignment(style["valign"].IsNil() ? 0 : style["valign"].OneOf({"top", "bottom", "centre"})),
            .wrapWords = style["wrap"].Bool(defaults.wrapWords),
            .colour = PackedColour(style["colour"], defaults.colour),
            .font = style["font"].ShortText(UI::kKeyNameLimit, ""),
            .fontSize = style["size"].Float(defaults.fontSize),
            .lineSpacing = style["line_spacing"].Float(defaults.lineSpacing),
            .leftInset = insets.x,
            .rightInset = insets.y};
}

void WriteText(BinaryWriter& out, const cSourceValue& text)
{
    const std::string shown = text.Text("");
    const std::optional<sTextId> id = shown.empty() ? sTextId{} : sTextId::Parse(shown);
    out.WriteBool(!id);
    if (id)
        out.Write(*id);
    else
        out.WriteString(shown);
}

void WriteLook(BinaryWriter& out, const cSourceValue& canim)
{
    out.WriteString(canim.ShortText(UI::kFileNameLimit, ""));
}

} // namespace ContentBuild::Layout
