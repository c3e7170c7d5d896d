#include "contentbuild/ui/SourceRecords.h"

#include "platform/window/Gamepads.h"
#include "ui/WidgetInstance.h"
#include "util/BinaryWriter.h"
#include "util/StringUtil.h"

#include <algorithm>

// The records that list entries by name: navigation, textures, parts and state styles.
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
