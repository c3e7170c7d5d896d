#include "contentbuild/ui/SourceRecords.h"

#include "platform/window/Gamepads.h"
#include "ui/WidgetInstance.h"
#include "util/BinaryWriter.h"
#include "util/HashedString.h"
#include "util/LocString.h"
#include "util/StringUtil.h"

#include <algorithm>
#include <limits>

namespace ContentBuild::Layout
{
namespace
{

using Platform::PadKey;

/// Only a pad's keys fire a widget's bindings.
struct sKeyName
{
    std::string_view name;
    PadKey key;
};

constexpr sKeyName kKeyNames[] = {
    {"a", PadKey::A},
    {"b", PadKey::B},
    {"x", PadKey::X},
    {"y", PadKey::Y},
    {"left_shoulder", PadKey::LeftShoulder},
    {"right_shoulder", PadKey::RightShoulder},
    {"left_trigger", PadKey::LeftTrigger},
    {"right_trigger", PadKey::RightTrigger},
    {"left_stick_press", PadKey::LeftStickPress},
    {"right_stick_press", PadKey::RightStickPress},
    {"back", PadKey::Back},
    {"start", PadKey::Start},
    {"dpad_up", PadKey::DpadUp},
    {"dpad_right", PadKey::DpadRight},
    {"dpad_down", PadKey::DpadDown},
    {"dpad_left", PadKey::DpadLeft},
    {"stick_up", PadKey::StickUp},
    {"stick_down", PadKey::StickDown},
    {"stick_right", PadKey::StickRight},
    {"stick_left", PadKey::StickLeft},
};

/// What a bound key can make a widget do.
constexpr std::string_view kActions[] = {"click"};
constexpr std::string_view kDirections[] = {"left", "right", "up", "down"};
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

PadKey KeyNamed(const cSourceValue& binding)
{
    const auto found = std::ranges::find(kKeyNames, binding.Key(), &sKeyName::name);
    if (found == std::end(kKeyNames))
        binding.Fail("is no key of a pad");
    return found->key;
}

void WriteTexture(BinaryWriter& out, std::string_view key, const cSourceValue& texture, const cSourceValue* colour)
{
    out.WriteString(key);
    out.WriteString(TextureName(texture));
    WritePackedColour(out, colour ? PackedColour(*colour, UI::kOpaqueWhite) : UI::kOpaqueWhite);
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

std::int32_t Signed(const cSourceValue& number, std::int32_t fallback)
{
    return number.Int(fallback);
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

void WriteNavigation(BinaryWriter& out, const cSourceValue& widget)
{
    const cSourceValue& neighbours = widget["neighbours"];
    neighbours.AllowOnly({"left", "right", "up", "down"});
    for (const std::string_view direction : kDirections)
    {
        const cSourceValue& path = neighbours[direction];
        if (std::ranges::any_of(Util::Split(path.Text(""), "."),
                                [](std::string_view element) { return element.size() > UI::kShortNameLimit; }))
            path.Fail("names a widget longer than " + std::to_string(UI::kShortNameLimit) + " bytes");
        out.WriteString(path.Text(""));
    }

    std::vector<std::pair<PadKey, std::uint32_t>> bindings;
    for (const cSourceValue& binding : widget["bindings"].Fields())
        bindings.emplace_back(KeyNamed(binding), NameHash(binding, binding.Text(), kActions));
    std::ranges::sort(bindings);
    out.WriteCount(bindings.size());
    for (const auto& [key, action] : bindings)
    {
        out.WriteU32(static_cast<std::uint32_t>(key));
        out.WriteU32(action);
    }
}

void WriteTextures(BinaryWriter& out, const cSourceValue& widget, NameList keys, bool withDefault)
{
    const std::span<const cSourceValue> entries = widget["textures"].Fields();
    const bool hasDefault = withDefault && widget.Has("texture");
    if (withDefault && !hasDefault && widget.Has("colour"))
        widget["colour"].Fail("is the colour of `texture`, which is missing");
    out.WriteCount(entries.size() + (hasDefault ? 1 : 0));
    if (hasDefault)
        WriteTexture(out, "", widget["texture"], &widget["colour"]);
    for (const cSourceValue& entry : entries)
    {
        NameHash(entry, entry.Key(), keys);
        if (entry.Key().size() > UI::kKeyNameLimit)
            entry.Fail("names a texture by more than " + std::to_string(UI::kKeyNameLimit) + " bytes");
        if (entry.IsText())
        {
            WriteTexture(out, entry.Key(), entry, nullptr);
            continue;
        }
        entry.AllowOnly({"colour"});
        WriteTexture(out, entry.Key(), entry.At(0), &entry["colour"]);
    }
}

void WritePartRegions(BinaryWriter& out, const cSourceValue& parts, NameList names)
{
    out.WriteCount(parts.Fields().size());
    for (const cSourceValue& part : parts.Fields())
    {
        part.AllowOnly({"offset", "size"});
        NameHash(part, part.Key(), names);
        out.WriteString(part.Key());
        out.WriteVect2(part["offset"].Point({}));
        out.WriteVect2(part["size"].Point({1.0f, 1.0f}));
    }
}

void WriteStateStyles(BinaryWriter& out, const cSourceValue& styles, NameList states, const sTextStyle& style)
{
    out.WriteCount(styles.Fields().size());
    for (const cSourceValue& state : styles.Fields())
    {
        state.AllowOnly({"colour", "size"});
        out.WriteU32(NameHash(state, state.Key(), states));
        WritePackedColour(out, PackedColour(state["colour"], style.colour));
        out.WriteF32(state["size"].Float(style.fontSize));
    }
}

} // namespace ContentBuild::Layout
