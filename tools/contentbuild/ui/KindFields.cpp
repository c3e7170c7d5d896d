#include "contentbuild/ui/KindFields.h"

#include "contentbuild/core/LuaSource.h"
#include "contentbuild/ui/SourceRecords.h"
#include "ui/WidgetInstance.h"
#include "util/BinaryWriter.h"
#include "util/HashedString.h"
#include "util/StringUtil.h"

#include <algorithm>

namespace ContentBuild::Layout
{
namespace
{

constexpr std::string_view kButtonStates[] = {"disabled", "pressed", "active", "inactive"};
constexpr std::string_view kCheckBoxStates[] = {"disabled_checked",  "disabled_unchecked", "pressed_checked",
                                                "pressed_unchecked", "active_checked",     "active_unchecked",
                                                "inactive_checked",  "inactive_unchecked"};
constexpr std::string_view kCheckBoxParts[] = {"button", "label"};
constexpr std::string_view kNumericSpinnerParts[] = {"leftarrow", "rightarrow", "label"};
constexpr std::string_view kSpinnerParts[] = {"leftarrow", "rightarrow"};

void CheckTemplate(const sLayoutWriting& layout, const cSourceValue& name)
{
    const std::string wanted = Util::ToLowerCopy(name.Text());
    if (std::ranges::none_of(layout.templateNames,
                             [&](const std::string& known) { return Util::ToLowerCopy(known) == wanted; }))
        name.Fail("'" + name.Text() + "' is no template of this layout");
}

/// Empty when the source gives none; a template otherwise.
std::string ItemTemplate(const sLayoutWriting& layout, const cSourceValue& name, std::size_t maxLength)
{
    const std::string text = name.ShortText(maxLength, "");
    if (!text.empty())
        CheckTemplate(layout, name);
    return text;
}

constexpr NameList kAnyName;

void WriteButtonFields(const sLayoutWriting& layout, BinaryWriter& out, const cSourceValue& widget,
                       NameList textureStates)
{
    WriteText(out, widget["text"]);
    WriteLook(out, widget["look"]);
    const sTextStyle style = ReadTextStyle(widget["style"]);
    WriteTextStyle(out, style, layout.version);
    WriteNavigation(out, widget);
    WriteTextures(out, widget, textureStates, false);
    WriteStateStyles(out, widget["state_styles"], kButtonStates, style);
    out.WriteString(widget["click_sound"].Text(""));
}

void WriteChildren(sLayoutWriting& layout, BinaryWriter& out, const cSourceValue& children)
{
    out.WriteCount(children.Items().size());
    for (const cSourceValue& child : children.Items())
    {
        const std::optional<std::size_t> index = DeclarationReference(child);
        if (!index || *index >= layout.widgets.size())
            child.Fail("expected a widget, such as label{ ... }");
        WriteWidgetRecord(layout, out, layout.widgets[*index]);
    }
}

} // namespace

void WriteButton(sLayoutWriting& layout, BinaryWriter& out, const cSourceValue& widget)
{
    WriteButtonFields(layout, out, widget, kButtonStates);
}

void WriteCheckBox(sLayoutWriting& layout, BinaryWriter& out, const cSourceValue& widget)
{
    WriteButtonFields(layout, out, widget, kCheckBoxStates);
    WritePartRegions(out, widget["parts"], kCheckBoxParts);
}

void WriteNumericSpinner(sLayoutWriting& layout, BinaryWriter& out, const cSourceValue& widget)
{
    out.WriteI32(widget["minimum"].Int(0));
    out.WriteI32(widget["maximum"].Int(0));
    WritePartRegions(out, widget["parts"], kNumericSpinnerParts);
    WriteTextStyle(out, ReadTextStyle(widget["style"]), layout.version);
    WriteLook(out, widget["look"]);
    WriteNavigation(out, widget);
}

void WriteSpinner(sLayoutWriting& layout, BinaryWriter& out, const cSourceValue& widget)
{
    WritePartRegions(out, widget["parts"], kSpinnerParts);
    WriteLook(out, widget["look"]);
    WriteNavigation(out, widget);
    out.WriteString(ItemTemplate(layout, widget["item_template"], UI::kShortNameLimit));
}

void WriteLabel(sLayoutWriting& layout, BinaryWriter& out, const cSourceValue& widget)
{
    WriteText(out, widget["text"]);
    WriteTextStyle(out, ReadTextStyle(widget["style"]), layout.version);
}

void WriteMovie(sLayoutWriting& layout, BinaryWriter& out, const cSourceValue& widget)
{
    out.WriteString(widget["file"].Text(""));
    WriteTextStyle(out, ReadTextStyle(widget["style"]), layout.version);
}

void WriteProgressBar(sLayoutWriting&, BinaryWriter& out, const cSourceValue& widget)
{
    const cSourceValue& fill = widget["fill"];
    out.WriteCount(fill.IsNil() ? 0 : fill.OneOf({"horizontal", "vertical", "clockwise", "anticlockwise"}));
    WriteTextures(out, widget, kAnyName, true);
}

void WriteImage(sLayoutWriting&, BinaryWriter& out, const cSourceValue& widget)
{
    WriteTextures(out, widget, kAnyName, true);
}

void WriteListBox(sLayoutWriting&, BinaryWriter& out, const cSourceValue& widget)
{
    out.WriteString(widget["item_template"].ShortText(UI::kShortNameLimit, ""));
}

void WriteGroup(sLayoutWriting& layout, BinaryWriter& out, const cSourceValue& widget)
{
    if (++layout.groupDepth > UI::kMaxGroupDepth)
        widget.Fail("groups nest more than " + std::to_string(UI::kMaxGroupDepth) + " deep");
    WriteChildren(layout, out, widget["children"]);
    --layout.groupDepth;
}

void WriteAnim(sLayoutWriting&, BinaryWriter& out, const cSourceValue& widget)
{
    out.WriteU32(cHashedString(widget["state"].Text("")).value);
    WriteLook(out, widget["look"]);
}

void WriteInstance(sLayoutWriting& layout, BinaryWriter& out, const cSourceValue& widget)
{
    const std::string& name = widget["template"].ShortText(UI::kShortNameLimit);
    CheckTemplate(layout, widget["template"]);
    out.WriteString(name);
}

void WriteCustom(sLayoutWriting&, BinaryWriter&, const cSourceValue&) {}

void WriteScrollList(sLayoutWriting& layout, BinaryWriter& out, const cSourceValue& widget)
{
    const cSourceValue& orientation = widget["orientation"];
    const cSourceValue& scroll = widget["scroll"];
    const std::uint32_t rows = Unsigned(widget["rows"], 1);
    WriteNavigation(out, widget);
    out.WriteCount(orientation.IsNil() ? 1 : orientation.OneOf({"horizontal", "vertical"}));
    out.WriteU32(rows);
    out.WriteCount(scroll.IsNil() ? 0 : scroll.OneOf({"eased", "free", "instant"}));
    out.WriteU32(Unsigned(widget["scroll_frames"], 0));
    out.WriteF32(widget["scroll_gain"].Float(1.0f));
    out.WriteU32(Unsigned(widget["start_row"], 0));
    out.WriteU32(Unsigned(widget["end_row"], rows));
    out.WriteU32(Unsigned(widget["min_cursor_row"], 0));
    out.WriteU32(Unsigned(widget["max_cursor_row"], rows));
    out.WriteString(ItemTemplate(layout, widget["item_template"], std::string::npos));
    out.WriteF32(widget["item_spacing"].Float(0.0f));
    out.WriteF32(widget["item_width"].Float(0.0f));
    out.WriteF32(widget["item_height"].Float(0.0f));
    out.WriteString(TextureName(widget["background"]));
    WritePackedColour(out, PackedColour(widget["background_colour"], UI::kOpaqueWhite));
    out.WriteString(TextureName(widget["focused_background"]));
    WritePackedColour(out, PackedColour(widget["focused_background_colour"], UI::kOpaqueWhite));
    out.WriteBool(widget["background_fills_list"].Bool(true));
    out.WriteString(widget["navigate_sound"].Text(""));
}

void WriteGrid(sLayoutWriting& layout, BinaryWriter& out, const cSourceValue& widget)
{
    constexpr int kUnusedWords = 2;
    WriteNavigation(out, widget);
    out.WriteU32(Unsigned(widget["columns"], 1));
    out.WriteBool(widget["wrap"].Bool(false));
    out.WriteString(ItemTemplate(layout, widget["item_template"], std::string::npos));
    out.WriteF32(widget["column_gap"].Float(0.0f));
    out.WriteF32(widget["row_gap"].Float(0.0f));
    for (int word = 0; word < kUnusedWords; ++word)
        out.WriteF32(0.0f);
}

} // namespace ContentBuild::Layout
